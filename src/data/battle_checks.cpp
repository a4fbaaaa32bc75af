// What the stage loop, the hero and the dungeons expect of their tables.
#include "data/game_rule.h"
#include "data/table_checker.h"

namespace mirelo {
namespace {

// Lists by attribute need four entries, which makes 0 to 3 the valid attribute numbers.
constexpr int kAttributes = 4;
constexpr int kMaps = 5;
constexpr int kForcedTalks = 3;

void CheckStages(const DataTables& tables) {
    // Stages 1 to 1700 need a row. The loop below goes over the rows themselves, so it checks
    // their cells whatever their key.
    RequireKeys(tables.StageTableDic, 1, GameRule::maxStage);
    // CELL is given only a column, so the loops here keep the names `table` and `row` for what it
    // works on.
    for (const auto& table = tables.StageTable; const auto& row : table.dataArray) {
        CELL(hpmultiplier).Positive();
        CELL(damagemultiplier).NotNegative();
        CELL(monsterindex).KeyOf(tables.MonsterTableDic);
        CELL(bossindex).KeyOf(tables.MonsterTableDic);
        CELL(rewardgold).NotNegative();
        CELL(mapindex).Between(1, kMaps);
        // A reduction above 1 would heal the monster.
        CELL(attributereduce).Entries(kAttributes).Between(0, 1);
        CELL(attributepenetrate).Entries(kAttributes);
        CELL(attribute).Between(0, kAttributes - 1);
    }
}

// Monsters and the hero have different row types but share these columns, so the parameters are
// `auto` and one body serves both.
void CheckFighter(const auto& table, const auto& row) {
    CELL(basehp).Positive();
    CELL(baseattackspeed).Positive();
    CELL(baseattributedamage).Entries(kAttributes);
    CELL(baseattributereduce).Entries(kAttributes).Between(0, 1);
    // Only the number of entries is checked here; unlike the reduction above, penetration has no
    // range.
    CELL(baseattributepenetrate).Entries(kAttributes);
}

void CheckMonsters(const DataTables& tables, const TextKeys& texts) {
    for (const auto& table = tables.MonsterTable; const auto& row : table.dataArray) {
        CheckFighter(table, row);
        CELL(index).Text(texts, "Monster/monster_name_");
        CELL(modeltemplate).Is(!row.modeltemplate.empty(), "must name a template");
        CELL(spawncount).Positive();
        CELL(attribute).Between(0, kAttributes - 1);
    }
}

void CheckHero(const DataTables& tables, const TextKeys& texts) {
    // First and last key are the same, so the range asks for the single row 1001001.
    RequireKeys(tables.CharacterTableDic, kHeroIndex, kHeroIndex);
    for (const auto& table = tables.CharacterTable; const auto& row : table.dataArray) {
        CheckFighter(table, row);
        CELL(maxlevel).Positive();
        CELL(basedamage).Positive();
        CELL(basemovespeed).Positive();
    }
    RequireKeys(tables.CharacterLevelTableDic, kHeroLevelRowIndex, kHeroLevelRowIndex);
    for (const auto& table = tables.CharacterLevelTable; const auto& row : table.dataArray) {
        CELL(basecostgold).Positive();
    }
    // A stat needs two texts, its name and its effect, so a new entry in kStatNames fails the
    // check until both exist.
    for (const std::string_view stat : kStatNames) {
        texts.Require(fmt::format("Stats/stats_name_{}", stat));
        texts.Require(fmt::format("Stats/stats_effect_{}", stat));
    }
}

void CheckTalk(const DataTables& tables, const TextKeys& texts) {
    for (const auto& table = tables.TalkTable; const auto& row : table.dataArray) {
        CELL(type).OneOf({"short", "tip"});
        CELL(text).Text(texts, "Talk/");
    }
    // The loop above would accept a table with nothing but tips, or with no rows, so both types
    // must also be found at least once.
    for (const std::string_view type : {"short", "tip"}) {
        RequireRow(tables.TalkTable, fmt::format("type {}", type), [&](const auto& row) { return row.type == type; });
    }
    // Asks for talk_short_1 to talk_short_3 by name, whether or not a row of TalkTable refers to
    // them.
    for (int line = 1; line <= kForcedTalks; ++line) texts.Require(fmt::format("Talk/talk_short_{}", line));

    for (const auto& table = tables.MonsterTalkTable; const auto& row : table.dataArray) {
        CELL(text).Text(texts, "MonsterTalk/");
    }
    // The condition accepts any row, so this only demands that the table is not empty.
    RequireRow(tables.MonsterTalkTable, "a text", [](const auto&) { return true; });
}

// Serves the three dungeon tables, whose row types differ but share these columns. `byStage` has
// to be the dictionary of the same `table`, as the keys are checked in one and the cells in the
// other.
void CheckDungeon(const auto& table, const auto& byStage, const DataTables& tables, const TextKeys& texts) {
    RequireKeys(byStage, 1, GameRule::SpiritDungeonMaxStage);
    for (const auto& row : table.dataArray) {
        CELL(monsterindex).KeyOf(tables.MonsterTableDic);
        CELL(hpmultiplier).Positive();
        CELL(firstcleargem).NotNegative();
        CELL(rewardspirit).NotNegative();
        CELL(description).Text(texts, "Dungeon/");
    }
}

}  // namespace

// Loading ends at the first fault, so this order decides which one is reported when several tables
// are wrong.
void CheckBattleTables(const DataTables& tables, const TextKeys& texts) {
    CheckStages(tables);
    CheckMonsters(tables, texts);
    CheckHero(tables, texts);
    CheckTalk(tables, texts);
    CheckDungeon(tables.SpeedDungeonTable, tables.SpeedDungeonTableDic, tables, texts);
    CheckDungeon(tables.RaidDungeonTable, tables.RaidDungeonTableDic, tables, texts);
    CheckDungeon(tables.AttributeDungeonTable, tables.AttributeDungeonTableDic, tables, texts);
}

}  // namespace mirelo
