// What rebirth, the quests, the goals and the shop expect of their tables.
#include <numeric>

#include "data/achievement_types.h"
#include "data/game_rule.h"
#include "data/table_checker.h"

namespace mirelo {
namespace {

// The same limit works from both sides: a rebirth may start with no more skills than this, and a
// quest's pool may not list fewer.
constexpr int kLargestSkillDraw = 4;

void CheckRebirths(const DataTables& tables, const TextKeys& texts) {
    constexpr int kItemGrades = 7;
    // Chances are floats added as doubles, so exact totals drift: 0.6 and 0.4 stored as float give
    // about 1.00000003, which must still count as 1.
    constexpr double kRounding = 1e-5;
    RequireKeys(tables.RebirthTableDic, 0, GameRule::RebirthMaxGrade);
    // CELL finds the row's position by subtracting addresses, so `row` must be a reference into
    // `table.dataArray`; a copy would give a meaningless row number.
    for (const auto& table = tables.RebirthTable; const auto& row : table.dataArray) {
        const double chances = std::accumulate(row.itemrewardprobability.begin(), row.itemrewardprobability.end(), 0.0);
        CELL(name).Text(texts, "Rebirth/");
        CELL(conditionstage).Between(0, GameRule::maxStage);
        // Only row 0 may start without a skill; every later grade needs 1 to 4.
        CELL(startskillcount).Between(row.index == 0 ? 0 : 1, kLargestSkillDraw);
        CELL(startitemcount).NotNegative();
        // Negative entries are refused before the total is judged, since 1.2 and -0.2 would
        // otherwise pass as 1. A total below 1 is accepted.
        CELL(itemrewardprobability).Entries(kItemGrades).NotNegative();
        CELL(itemrewardprobability).Is(chances <= 1 + kRounding, "adds up to more than 1");
        CELL(startstage).KeyOf(tables.StageTableDic);
        CELL(minrebirthstage).Between(0, GameRule::maxStage);
        CELL(startcharacterlevel).Between(1, tables.CharacterTableDic[kHeroIndex].maxlevel);
    }
}

void CheckQuests(const DataTables& tables) {
    RequireKeys(tables.QuestTableDic, 1, GameRule::maxQuest);
    for (const auto& table = tables.QuestTable; const auto& row : table.dataArray) {
        CELL(type).OneOf({"clearStage"});
        CELL(parameter0).Between(1, GameRule::maxStage - 1);
        CELL(rewardtype).Between(0, 1);
        // KeyOf accepts an empty pool, because no entry fails; the length test that follows
        // refuses it.
        CELL(skillindexpool).KeyOf(tables.SkillTableDic);
        CELL(skillindexpool).Is(row.skillindexpool.size() >= kLargestSkillDraw, "is too short to fill a skill chest");
    }
}

void CheckAchievements(const DataTables& tables) {
    const auto& table = tables.AchievementTable;
    // The order of kAchievementTypes decides the keys: the first type starts at 1201001, the
    // second at 1202001. Moving a type therefore moves the rows it is checked against.
    for (int base = 1201001; const auto& [type, maxClaims] : kAchievementTypes) {
        RequireKeys(tables.AchievementTableDic, base, base + maxClaims - 1);
        for (int claims = 0; claims < maxClaims; ++claims) {
            // The position CELL reports is right only while the dictionary is built over a copy of
            // this same Table, as copies share their rows.
            const auto& row = tables.AchievementTableDic[base + claims];
            // With a single name, OneOf is a test for equality that ties the type to its key.
            CELL(type).OneOf({type});
            CELL(parameter0).Positive();
            CELL(rewardstone).NotNegative();
        }
        base += 1000;
    }
}

void CheckDailyMissions(const DataTables& tables) {
    const auto& table = tables.DailyMissionTable;
    // The key follows the order of the names below: "logIn" is 5001001 and "dungeonCount" is
    // 5001006, so a new type belongs at the end.
    int index = 5001001;
    for (const std::string_view type :
         {"logIn", "levelupCount", "stageClearCount", "itemMergeCount", "buffUseCount", "dungeonCount"}) {
        RequireKeys(tables.DailyMissionTableDic, index, index);
        const auto& row = tables.DailyMissionTableDic[index++];
        CELL(type).OneOf({type});
        CELL(parameter).Positive();
        CELL(rewardgem).NotNegative();
    }
}

void CheckShop(const DataTables& tables, const TextKeys& texts) {
    // Both ends of a range are included. Keys between ranges, such as 9005004, are not demanded,
    // but a row that has one is still checked below.
    constexpr std::pair<int, int> kProductsOnShelves[] = {
        {9001001, 9001006}, {9002001, 9002003}, {9003001, 9003003}, {9004001, 9004001}, {9005002, 9005003},
        {9005011, 9005014}, {9005021, 9005026}, {9006001, 9006004}, {9007001, 9007002}, {9008001, 9008005},
        {9009001, 9009001}, {9010001, 9010003}, {9011001, 9011001}};
    for (const auto& [first, last] : kProductsOnShelves) RequireKeys(tables.ShopTableDic, first, last);

    for (const auto& table = tables.ShopTable; const auto& row : table.dataArray) {
        CELL(index).Text(texts, "Shop/shop_name_").Text(texts, "Shop/shop_desc0_").Text(texts, "Shop/shop_desc1_");
        // An empty `aosid` means the price is paid in a game currency. Otherwise the price is a
        // text under "Price/", and `costtype` is not examined.
        if (row.aosid.empty()) {
            CELL(producttype).OneOf({"Gold", "Item", "Skill", "Artifact", "BlueCoin", "Marble"});
            // The confirmation lets any other currency pass without looking at a balance.
            CELL(costtype).OneOf({"Gem", "BlueCoin"});
        } else {
            CELL(producttype).OneOf({"Gem", "Package", "GradePass", "PiggyBank"});
            CELL(aosid).Text(texts, "Price/");
        }
        CELL(productamount).Positive();
        CELL(costamount).NotNegative();
        // 0 stands for no precondition and is not looked up.
        if (row.preconditionindex != 0) CELL(preconditionindex).KeyOf(tables.ShopTableDic);
    }

    // Five rows must have the keys 0 to 4, so a gap is refused. An empty table still has to supply
    // key 0 and fails here.
    RequireKeys(tables.GachaLevelTableDic, 0, std::max(0, tables.GachaLevelTableDic.Count() - 1));
    for (const auto& table = tables.GachaLevelTable; const auto& row : table.dataArray) {
        CELL(gachacount).Positive();
        CELL(rewardartifactindex).KeyOf(tables.ArtifactTableDic);
    }
}

void CheckPasses(const DataTables& tables) {
    constexpr int kPasses = 4;
    // Rounding up refuses passes of unequal length: 10 rows give 13 / 4 = 3 levels, which calls
    // for 12 keys. An empty table counts as one level, so it is refused too.
    const int levels = std::max(1, (tables.PassTableDic.Count() + kPasses - 1) / kPasses);
    const auto& table = tables.PassTable;
    for (int pass = 1; pass <= kPasses; ++pass) {
        // Pass 2 has base 1402000, type "gradepass_02" and its level 1 at 1402001.
        const int base = 1400000 + 1000 * pass;
        const std::string type = fmt::format("gradepass_{:02}", pass);
        RequireKeys(tables.PassTableDic, base + 1, base + levels);
        for (int level = 1; level <= levels; ++level) {
            const auto& row = tables.PassTableDic[base + level];
            CELL(passtype).OneOf({type});
            CELL(level).Is(row.level == level, "does not match the index");
            CELL(conditionvalue).Between(0, GameRule::maxStage - 1);
        }
    }
}

}  // namespace

// The first fault is thrown and ends the run, so later tables go unexamined until it is mended.
// The checks only read, and none relies on another having run before it.
void CheckGoalTables(const DataTables& tables, const TextKeys& texts) {
    CheckRebirths(tables, texts);
    CheckQuests(tables);
    CheckAchievements(tables);
    CheckDailyMissions(tables);
    CheckShop(tables, texts);
    CheckPasses(tables);
}

}  // namespace mirelo
