// The rows of the tables of the fight: stages, monsters, the hero and the dungeons.
#pragma once

#include "data/row.h"

namespace mirelo {

// Key: the stage number. Arrays are by attribute.
struct StageTableData {
    int index = 0;
    std::string name;
    std::string description;
    float hpmultiplier = 0;
    float damagemultiplier = 0;
    int monsterindex = 0;
    int bossindex = 0;
    double rewardgold = 0;
    int mapindex = 0;
    float dodgeadd = 0;
    float accuracyadd = 0;
    int regionclearrewarditemmaxgrade = 0;
    std::vector<float> attributereduce;
    std::vector<float> attributepenetrate;
    int attribute = 0;

    MIRELO_COLUMNS(index, name, description, hpmultiplier, damagemultiplier, monsterindex, bossindex, rewardgold,
                   mapindex, dodgeadd, accuracyadd, regionclearrewarditemmaxgrade, attributereduce, attributepenetrate,
                   attribute)
};

// Key: 2001xxx wave monsters, 2002xxx bosses, 2003xxx dungeon monsters. Arrays are by attribute.
struct MonsterTableData {
    int index = 0;
    std::string name;
    std::string description;
    std::string modeltemplate;
    int spawncount = 0;
    float spawnpositiongap = 0;
    float basehp = 0;
    float basedamage = 0;
    float baseattackspeed = 0;
    float basemovespeed = 0;
    float basehprecovery = 0;
    float basecriticalchance = 0;
    float basecriticaldamagerate = 0;
    float basedodge = 0;
    float baseaccuracy = 0;
    std::vector<float> baseattributedamage;
    std::vector<float> baseattributereduce;
    std::vector<float> baseattributepenetrate;
    float basedrain = 0;
    int attribute = 0;

    MIRELO_COLUMNS(index, name, description, modeltemplate, spawncount, spawnpositiongap, basehp, basedamage,
                   baseattackspeed, basemovespeed, basehprecovery, basecriticalchance, basecriticaldamagerate,
                   basedodge, baseaccuracy, baseattributedamage, baseattributereduce, baseattributepenetrate, basedrain,
                   attribute)
};

// A taunt; `text` is a key under "MonsterTalk/".
struct MonsterTalkTableData {
    int index = 0;
    std::string text;

    MIRELO_COLUMNS(index, text)
};

// A line of the hero; `type` is "short" or "tip", `text` a key under "Talk/".
struct TalkTableData {
    int index = 0;
    std::string type;
    std::string text;

    MIRELO_COLUMNS(index, type, text)
};

// The base stats of the hero, row 1001001. Arrays are by attribute.
struct CharacterTableData {
    int index = 0;
    std::string name;
    std::string description;
    int type = 0;
    int maxlevel = 0;
    int basehp = 0;
    int basedamage = 0;
    float baseattackspeed = 0;
    float basemovespeed = 0;
    float basehprecovery = 0;
    float basecriticalchance = 0;
    float basecriticaldamagerate = 0;
    float basedodge = 0;
    float baseaccuracy = 0;
    std::vector<float> baseattributedamage;
    std::vector<float> baseattributereduce;
    std::vector<float> baseattributepenetrate;
    float basegoldadd = 0;
    float basedrain = 0;
    float basebossdamageadd = 0;
    float baseinstantdeath = 0;

    MIRELO_COLUMNS(index, name, description, type, maxlevel, basehp, basedamage, baseattackspeed, basemovespeed,
                   basehprecovery, basecriticalchance, basecriticaldamagerate, basedodge, baseaccuracy,
                   baseattributedamage, baseattributereduce, baseattributepenetrate, basegoldadd, basedrain,
                   basebossdamageadd, baseinstantdeath)
};

// What a level costs and gives; only row 1 exists.
struct CharacterLevelTableData {
    int index = 0;
    int basecostgold = 0;
    float hpaddrate = 0;
    float damageaddrate = 0;

    MIRELO_COLUMNS(index, basecostgold, hpaddrate, damageaddrate)
};

// Key: the dungeon stage. `description` is a key under "Dungeon/".
struct SpeedDungeonTableData {
    int index = 0;
    int monsterindex = 0;
    float hpmultiplier = 0;
    float damagemultiplier = 0;
    std::int64_t recommendpower = 0;
    int firstcleargem = 0;
    int rewardspirit = 0;
    float dodgeadd = 0;
    std::string description;

    MIRELO_COLUMNS(index, monsterindex, hpmultiplier, damagemultiplier, recommendpower, firstcleargem, rewardspirit,
                   dodgeadd, description)
};

// Key: the dungeon stage.
struct RaidDungeonTableData {
    int index = 0;
    int monsterindex = 0;
    float hpmultiplier = 0;
    float damagemultiplier = 0;
    std::int64_t recommendpower = 0;
    int firstcleargem = 0;
    int rewardspirit = 0;
    std::string description;

    MIRELO_COLUMNS(index, monsterindex, hpmultiplier, damagemultiplier, recommendpower, firstcleargem, rewardspirit,
                   description)
};

// Key: the dungeon stage.
struct AttributeDungeonTableData {
    int index = 0;
    int monsterindex = 0;
    float hpmultiplier = 0;
    float damagemultiplier = 0;
    std::int64_t recommendpower = 0;
    int firstcleargem = 0;
    int rewardspirit = 0;
    std::string description;

    MIRELO_COLUMNS(index, monsterindex, hpmultiplier, damagemultiplier, recommendpower, firstcleargem, rewardspirit,
                   description)
};

}  // namespace mirelo
