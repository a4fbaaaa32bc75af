// The rows of the tables of goals and of the shop.
#pragma once

#include "data/row.h"

namespace mirelo {

// Key: the rebirth grade, 0 before the first. `name` is a key under "Rebirth/".
struct RebirthTableData {
    int index = 0;
    std::string name;
    std::string description;
    int conditionstage = 0;
    int rewarddust = 0;
    int firstrewardgem = 0;
    Stat rewardeffecttype{};
    float rewardeffectvalue = 0;
    int startskillcount = 0;
    int startitemcount = 0;
    int startitemmaxgrade = 0;
    int rebirthshopadsitemcount = 0;
    int rebirthshopgemitemcount = 0;
    int rebirthshopgemskillcount = 0;
    std::vector<float> itemrewardprobability;
    int rebirthshopadsartifactcount = 0;
    int rebirthshopadsmarblecount = 0;
    int startstage = 0;
    int minrebirthstage = 0;
    int startcharacterlevel = 0;

    MIRELO_COLUMNS(index, name, description, conditionstage, rewarddust, firstrewardgem, rewardeffecttype,
                   rewardeffectvalue, startskillcount, startitemcount, startitemmaxgrade, rebirthshopadsitemcount,
                   rebirthshopgemitemcount, rebirthshopgemskillcount, itemrewardprobability,
                   rebirthshopadsartifactcount, rebirthshopadsmarblecount, startstage, minrebirthstage,
                   startcharacterlevel)
};

// Key: the quest number. `rewardtype` is 0 for an item chest, 1 for a special chest.
struct QuestTableData {
    int index = 0;
    std::string type;
    int parameter0 = 0;
    int parameter1 = 0;
    int rewardtype = 0;
    int rewardcount = 0;
    int itemmaxgrade = 0;
    std::vector<int> skillindexpool;

    MIRELO_COLUMNS(index, type, parameter0, parameter1, rewardtype, rewardcount, itemmaxgrade, skillindexpool)
};

// Key: the base of the series (1201001, 1202001 ...) plus the claims made so far.
struct AchievementTableData {
    int index = 0;
    std::string type;
    int parameter0 = 0;
    int parameter1 = 0;
    int rewardstone = 0;

    MIRELO_COLUMNS(index, type, parameter0, parameter1, rewardstone)
};

// Key: 5001001 to 5001006.
struct DailyMissionTableData {
    int index = 0;
    std::string type;
    int parameter = 0;
    int rewardgem = 0;

    MIRELO_COLUMNS(index, type, parameter, rewardgem)
};

// Key: the product, 9xxxxxx. Its texts and its icon are named after the key.
struct ShopTableData {
    int index = 0;
    std::string aosid;
    std::string iosid;
    std::string name;
    std::string description0;
    std::string description1;
    std::string producttype;
    int productamount = 0;
    std::string costtype;
    int costamount = 0;
    int maxcount = 0;
    int preconditionindex = 0;

    MIRELO_COLUMNS(index, aosid, iosid, name, description0, description1, producttype, productamount, costtype,
                   costamount, maxcount, preconditionindex)
};

// Key: the base of the pass (1401001, 1402001 ...) plus level - 1.
struct PassTableData {
    int index = 0;
    std::string passtype;
    int level = 0;
    std::string conditiontype;
    int conditionvalue = 0;
    std::string normalrewardtype;
    int normalrewardvalue = 0;
    std::string passrewardtype;
    int passrewardvalue = 0;

    MIRELO_COLUMNS(index, passtype, level, conditiontype, conditionvalue, normalrewardtype, normalrewardvalue,
                   passrewardtype, passrewardvalue)
};

// Key: the artifact-draw level, from 0. The last row only marks the end.
struct GachaLevelTableData {
    int index = 0;
    int gachacount = 0;
    int rewardartifactindex = 0;

    MIRELO_COLUMNS(index, gachacount, rewardartifactindex)
};

}  // namespace mirelo
