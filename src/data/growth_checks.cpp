// What the growth screens, the draws and the stat model expect of their tables.
#include <set>

#include "data/game_rule.h"
#include "data/table_checker.h"

namespace mirelo {
namespace {

constexpr int kGrades = 7;
constexpr int kParts = 5;
// Equal to kGrades in value only; the two bound different columns.
constexpr int kSkillLevels = 7;

// A weighted draw needs a total above 0. Weights of 0, 0 and 5 pass, while 0, 0 and 0 are refused,
// and so is an empty table. The parameter has to be called `table` because CELL uses that name.
void RequireDrawable(const auto& table) {
    for (const auto& row : table.dataArray) CELL(weight).NotNegative();
    RequireRow(table, "a weight above 0", [](const auto& row) { return row.weight > 0; });
}

void CheckItems(const DataTables& tables, const TextKeys& texts) {
    RequireDrawable(tables.OptionEffectTable);
    // Gathers the distinct stats that a draw can give; rows of weight 0 add nothing. It must be
    // complete before the items are checked against its size.
    std::set<Stat> optionStats;
    for (const auto& table = tables.OptionEffectTable; const auto& row : table.dataArray) {
        CELL(grade).Between(1, kGrades);
        if (row.weight > 0) optionStats.insert(row.effecttype);
    }
    for (const auto& table = tables.ItemTable; const auto& row : table.dataArray) {
        CELL(part).Between(0, kParts - 1);
        CELL(name).Text(texts, "Item/");
        CELL(description).Text(texts, "Item/");
        CELL(grade).Between(1, kGrades);
        // Options are counted by stat, not by row: if the rows with weight are damage, maxHp and
        // damage, an item may have at most 2 options.
        CELL(optioneffectcount).Between(0, optionStats.size());
    }
    // One item of each grade is enough, whatever its part.
    for (int grade = 1; grade <= kGrades; ++grade) {
        RequireRow(tables.ItemTable, fmt::format("grade {}", grade),
                   [&](const auto& row) { return row.grade == grade; });
    }
    // The first five quest chests hold the plainest item of each part.
    for (int first = 3000001; first < 3000001 + 1000 * kParts; first += 1000) {
        RequireKeys(tables.ItemTableDic, first, first);
    }
}

void CheckArtifacts(const DataTables& tables, const TextKeys& texts) {
    constexpr int kFirst = 4001001;
    // The last key demanded is the larger of this one and the one the row count implies: 10 rows
    // must still reach 4001024, while 30 rows must run without a gap to 4001030.
    constexpr int kLastOfPackages = 4001024;
    // A merge gives the next key, so there may be no gap.
    RequireKeys(tables.ArtifactTableDic, kFirst,
                std::max(kLastOfPackages, kFirst + tables.ArtifactTableDic.Count() - 1));
    RequireDrawable(tables.ArtifactTable);
    for (const auto& table = tables.ArtifactTable; const auto& row : table.dataArray) {
        CELL(name).Text(texts, "Artifact/");
        CELL(grade).Between(1, kGrades);
        CELL(mergematerialcount).Positive();
    }
    // The key is the level being left, so the highest level needs no row: a limit of 10 asks for
    // keys 0 to 9.
    RequireKeys(tables.ArtifactUpgradeTableDic, 0, GameRule::ArtifactMaxUpgrade.back() - 1);
    for (const auto& table = tables.ArtifactUpgradeTable; const auto& row : table.dataArray)
        CELL(costdust).NotNegative();
}

void CheckSkills(const DataTables& tables, const TextKeys& texts) {
    // Four groups of four kinds: 7001001 to 7001004, and so on up to 7004004.
    for (int group = 7001000; group <= 7004000; group += 1000) RequireKeys(tables.SkillTableDic, group + 1, group + 4);
    for (const auto& table = tables.SkillTable; const auto& row : table.dataArray) {
        CELL(name).Text(texts, "Skill/");
        CELL(description).Text(texts, "Skill/");
        // Stricter than RequireDrawable: no skill may have weight 0, so no separate search for a
        // drawable row is needed.
        CELL(weight).Positive();
        // A skill without a cooldown would cast without end.
        CELL(cooltime).Entries(kSkillLevels).Positive();
        // Only the length of the parameters matters here, and their values may be 0 or negative.
        // Level 7 is read at position 6, so a shorter array would be read past its end.
        CELL(parameter0).Entries(kSkillLevels);
        CELL(parameter1).Entries(kSkillLevels);
        CELL(parameter2).Entries(kSkillLevels);
        CELL(parameter3).Entries(kSkillLevels);
        CELL(parameter4).Entries(kSkillLevels);
        // Its colour frames the skill's icon.
        CELL(attribute).Between(0, 3);
    }
}

void CheckMarbles(const DataTables& tables, const TextKeys& texts) {
    RequireDrawable(tables.MarbleTable);
    for (const auto& table = tables.MarbleTable; const auto& row : table.dataArray) {
        // The key itself completes both texts, so a new marble needs two text keys ending in its
        // index.
        CELL(index).Text(texts, "Marble/marble_name_").Text(texts, "Marble/marble_description_");
        CELL(grade).Between(1, GameRule::MarbleMaxLevel);
        CELL(attackdamage).Entries(GameRule::MarbleMaxLevel);
        CELL(attackcooltime).Entries(GameRule::MarbleMaxLevel).Positive();
        CELL(attackattribute).Between(0, 3);
        CELL(equipeffectvalue_0).Entries(GameRule::MarbleMaxLevel);
    }
}

void CheckAbilities(const DataTables& tables, const TextKeys& texts) {
    for (const auto& table = tables.AbilityTable; const auto& row : table.dataArray) {
        for (const char* prefix : {"Ability/ability_name_", "Ability/ability_desc_", "Ability/ability_simpledesc_"}) {
            CELL(index).Text(texts, prefix);
        }
        CELL(conditionvalue_0).KeyOf(tables.SkillTableDic);
        // With three skills listed, 1 to 3 may be required. An empty list leaves the range 1 to 0,
        // which no number meets, so it is refused here.
        CELL(conditionvalue_1).Between(1, row.conditionvalue_0.size());
        CELL(effectvalue).Entries(GameRule::AbilityMaxLevel);
        // One entry more than `effectvalue`, because costs are indexed by the current level, which
        // starts at 0: a maximum of 5 needs costs at positions 0 to 5.
        CELL(costgem).Entries(GameRule::AbilityMaxLevel + 1).NotNegative();
    }
}

void CheckSeals(const DataTables& tables) {
    // Progress runs from 0 to SealMaxProgress inclusive, hence the added 1.
    constexpr int kStepsPerGrade = GameRule::SealMaxProgress + 1;
    for (const int first : {1701000, 1702000, 1703000}) {
        RequireKeys(tables.SealTableDic, first, first + GameRule::SealMaxGrade * kStepsPerGrade - 1);
    }
    for (const auto& table = tables.SealTable; const auto& row : table.dataArray) {
        // The key alone fixes grade and progress. With five steps to a grade, 1702007 is step 7,
        // so its grade must be 7 / 5 + 1 = 2 and its progress 7 % 5 = 2.
        const int step = row.index % 1000;
        // A set drops repeats, so a smaller size than the list's reveals a duplicate. An empty
        // list passes.
        const std::set<int> different(row.materialindex.begin(), row.materialindex.end());
        CELL(grade).Is(row.grade == step / kStepsPerGrade + 1, "is not the grade of this step");
        CELL(progress).Is(row.progress == step % kStepsPerGrade, "is not the progress of this step");
        CELL(materialindex).KeyOf(tables.ItemTableDic);
        CELL(materialindex).Is(different.size() == row.materialindex.size(), "lists an item twice");
    }
}

void CheckSpirits(const DataTables& tables, const TextKeys& texts) {
    RequireKeys(tables.SpiritLevelTableDic, 0, GameRule::SpiritMaxLevel);
    const auto& table = tables.SpiritAwakeningTable;
    for (const auto& row : table.dataArray) {
        CELL(index).Text(texts, "Stats/spiritawakening_desc_");
        CELL(type).OneOf({"wolf", "death", "dragon"});
        CELL(weight).Positive();
        // Comes before the length test because a negative `maxlevel` would turn into a huge
        // unsigned count there, and the fault would be blamed on `effectvalue`.
        CELL(maxlevel).Positive();
        CELL(effectvalue).Entries(row.maxlevel);
    }
    // Each cleared dungeon stage allows one more awakening, and there must be a level left to draw.
    for (const std::string_view spirit : {"wolf", "death", "dragon"}) {
        // Starts afresh for each spirit: wolf rows with `maxlevel` 5, 5 and 10 add up to 20,
        // enough for at most 20 dungeon stages. A spirit without rows stays at 0.
        int levels = 0;
        for (const auto& row : table.dataArray) levels += row.type == spirit ? row.maxlevel : 0;
        if (levels >= GameRule::SpiritDungeonMaxStage) continue;
        // Thrown directly rather than through CELL, because the shortfall belongs to a group of
        // rows and not to one cell.
        throw DataError(fmt::format("{}, column maxlevel: the rows of {} add up to {}, less than {}", table.SheetName,
                                    spirit, levels, GameRule::SpiritDungeonMaxStage));
    }
}

void CheckLevels(const DataTables& tables) {
    // The keys must run from 0 without a gap, and an empty table fails for want of key 0.
    RequireKeys(tables.CharacterAwakeningTableDic, 0, std::max(0, tables.CharacterAwakeningTableDic.Count() - 1));
    for (const auto& table = tables.CharacterAwakeningTable; const auto& row : table.dataArray) {
        CELL(coststone).Positive();
        CELL(chance).Between(0, 100);
    }
    // Book levels start at 1, unlike the awakening and spirit levels, which start at 0.
    RequireKeys(tables.BookLevelTableDic, 1, GameRule::BookMaxLevel);
    for (const auto& table = tables.BookLevelTable; const auto& row : table.dataArray) CELL(totalexp).Positive();
}

}  // namespace

// Stops at the first fault. References between tables, such as a seal's items, are looked up
// directly, so the order of these calls decides only which fault is reported first.
void CheckGrowthTables(const DataTables& tables, const TextKeys& texts) {
    CheckItems(tables, texts);
    CheckArtifacts(tables, texts);
    CheckSkills(tables, texts);
    CheckMarbles(tables, texts);
    CheckAbilities(tables, texts);
    CheckSeals(tables);
    CheckSpirits(tables, texts);
    CheckLevels(tables);
}

}  // namespace mirelo
