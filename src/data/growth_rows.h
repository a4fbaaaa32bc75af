// The rows of the tables of the hero's growth systems.
#pragma once

#include "data/row.h"

namespace mirelo {

// Key: 3000000 + 1000 x part + grade. Texts are keys under "Item/".
struct ItemTableData {
    int index = 0;
    int part = 0;
    std::string name;
    std::string description;
    int grade = 0;
    int weight = 0;
    Stat baseeffecttype{};
    float baseeffectvalue = 0;
    int optioneffectcount = 0;
    int basedurability = 0;
    int bookexp = 0;

    MIRELO_COLUMNS(index, part, name, description, grade, weight, baseeffecttype, baseeffectvalue, optioneffectcount,
                   basedurability, bookexp)
};

// A random option of an item.
struct OptionEffectTableData {
    int index = 0;
    std::string name;
    int grade = 0;
    int weight = 0;
    Stat effecttype{};
    float effectvalue = 0;

    MIRELO_COLUMNS(index, name, grade, weight, effecttype, effectvalue)
};

// Key: from 4001001; merging gives the next key. `name` is a key under "Artifact/".
struct ArtifactTableData {
    int index = 0;
    std::string name;
    std::string description;
    int grade = 0;
    int weight = 0;
    int sortorder = 0;
    Stat equipeffecttype_0{};
    float equipeffectvalue_0 = 0;
    Stat equipeffecttype_1{};
    float equipeffectvalue_1 = 0;
    Stat equipeffecttype_2{};
    float equipeffectvalue_2 = 0;
    Stat owneffecttype_0{};
    float owneffectvalue_0 = 0;
    Stat owneffecttype_1{};
    float owneffectvalue_1 = 0;
    int bookexp = 0;
    int tier = 0;
    std::string iconname;
    int mergematerialcount = 0;

    MIRELO_COLUMNS(index, name, description, grade, weight, sortorder, equipeffecttype_0, equipeffectvalue_0,
                   equipeffecttype_1, equipeffectvalue_1, equipeffecttype_2, equipeffectvalue_2, owneffecttype_0,
                   owneffectvalue_0, owneffecttype_1, owneffectvalue_1, bookexp, tier, iconname, mergematerialcount)
};

// Key: the upgrade level to leave, from 0.
struct ArtifactUpgradeTableData {
    int index = 0;
    int costdust = 0;

    MIRELO_COLUMNS(index, costdust)
};

// Key: 700g00n, group g and kind n. Texts are keys under "Skill/"; arrays hold level L at L - 1.
struct SkillTableData {
    int index = 0;
    std::string name;
    std::string description;
    std::string levelupdescription;
    int weight = 0;
    std::vector<float> cooltime;
    std::vector<float> parameter0;
    std::vector<float> parameter1;
    std::vector<float> parameter2;
    std::vector<float> parameter3;
    std::vector<float> parameter4;
    int maxlevel = 0;
    int sortorder = 0;
    int type = 0;
    int attribute = 0;
    int bookexp = 0;

    MIRELO_COLUMNS(index, name, description, levelupdescription, weight, cooltime, parameter0, parameter1, parameter2,
                   parameter3, parameter4, maxlevel, sortorder, type, attribute, bookexp)
};

// Key: from 1501001. Arrays hold level L at L - 1.
struct MarbleTableData {
    int index = 0;
    int grade = 0;
    int weight = 0;
    int sortorder = 0;
    std::vector<float> attackdamage;
    std::vector<float> attackcooltime;
    int attackattribute = 0;
    Stat equipeffecttype_0{};
    std::vector<float> equipeffectvalue_0;
    int bookexp = 0;

    MIRELO_COLUMNS(index, grade, weight, sortorder, attackdamage, attackcooltime, attackattribute, equipeffecttype_0,
                   equipeffectvalue_0, bookexp)
};

// Acts while `conditionvalue_1` of the skills in `conditionvalue_0` are equipped. `costgem` is by current level.
struct AbilityTableData {
    int index = 0;
    std::string conditiontype;
    std::vector<int> conditionvalue_0;
    int conditionvalue_1 = 0;
    std::string effecttype;
    std::vector<float> effectvalue;
    std::vector<int> costgem;
    int sortorder = 0;

    MIRELO_COLUMNS(index, conditiontype, conditionvalue_0, conditionvalue_1, effecttype, effectvalue, costgem,
                   sortorder)
};

// Key: 1701000 + 1000 x line + step. `materialindex` lists the items that lead to the next step.
struct SealTableData {
    int index = 0;
    int grade = 0;
    int progress = 0;
    std::vector<int> materialindex;
    Stat effecttype{};
    float effectvalue = 0;

    MIRELO_COLUMNS(index, grade, progress, materialindex, effecttype, effectvalue)
};

// Key: the spirit level, from 0, with a group of columns for each spirit.
struct SpiritLevelTableData {
    int index = 0;
    int exp_speed = 0;
    Stat rewardeffecttype_speed_0{};
    float rewardeffectvalue_speed_0 = 0;
    Stat rewardeffecttype_speed_1{};
    float rewardeffectvalue_speed_1 = 0;
    int exp_raid = 0;
    Stat rewardeffecttype_raid_0{};
    float rewardeffectvalue_raid_0 = 0;
    Stat rewardeffecttype_raid_1{};
    float rewardeffectvalue_raid_1 = 0;
    int exp_attribute = 0;
    Stat rewardeffecttype_attribute_0{};
    float rewardeffectvalue_attribute_0 = 0;
    Stat rewardeffecttype_attribute_1{};
    float rewardeffectvalue_attribute_1 = 0;

    MIRELO_COLUMNS(index, exp_speed, rewardeffecttype_speed_0, rewardeffectvalue_speed_0, rewardeffecttype_speed_1,
                   rewardeffectvalue_speed_1, exp_raid, rewardeffecttype_raid_0, rewardeffectvalue_raid_0,
                   rewardeffecttype_raid_1, rewardeffectvalue_raid_1, exp_attribute, rewardeffecttype_attribute_0,
                   rewardeffectvalue_attribute_0, rewardeffecttype_attribute_1, rewardeffectvalue_attribute_1)
};

// An awakening effect of the spirit `type`: "wolf", "death" or "dragon".
struct SpiritAwakeningTableData {
    int index = 0;
    std::string type;
    int weight = 0;
    Stat effecttype{};
    std::vector<float> effectvalue;
    int maxlevel = 0;
    std::string description;

    MIRELO_COLUMNS(index, type, weight, effecttype, effectvalue, maxlevel, description)
};

// Key: the awakening level, from 0, with a pair of columns for each line. `chance` is in percent.
struct CharacterAwakeningTableData {
    int index = 0;
    int coststone = 0;
    int chance = 0;
    Stat type_6001001{};
    float value_6001001 = 0;
    Stat type_6001002{};
    float value_6001002 = 0;
    Stat type_6001003{};
    float value_6001003 = 0;
    Stat type_6001004{};
    float value_6001004 = 0;
    Stat type_6001005{};
    float value_6001005 = 0;

    MIRELO_COLUMNS(index, coststone, chance, type_6001001, value_6001001, type_6001002, value_6001002, type_6001003,
                   value_6001003, type_6001004, value_6001004, type_6001005, value_6001005)
};

// Key: the total book level, from 1; it is passed at `totalexp`.
struct BookLevelTableData {
    int index = 0;
    int totalexp = 0;
    Stat rewardeffecttype{};
    float rewardeffectvalue = 0;

    MIRELO_COLUMNS(index, totalexp, rewardeffecttype, rewardeffectvalue)
};

}  // namespace mirelo
