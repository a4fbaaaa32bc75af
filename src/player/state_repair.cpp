/*
 * Repairs a player state in place, in two separate passes. FitToTables checks it against the data
 * tables: records whose index has no row or lies outside a fixed range are erased, while levels
 * and stages are clamped to the nearest valid value. DropDanglingEquipment needs no tables and
 * compares the equip lists with the inventories. The first pass can erase an inventory record that
 * an equip list still names, so the second has to follow it for the two to agree.
 */
#include "player/state_repair.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/data_tables.h"
#include "player/player_state.h"
#include "player/reward_manager.h"

namespace mirelo {
namespace {

constexpr int kUnbounded = std::numeric_limits<int>::max();
constexpr int kSpirits = 3, kSealLines = 3;
constexpr int kFirstAwakeningLine = 6001001, kLastAwakeningLine = 6001005;

// Clamps in place. The lowest value must not exceed the highest, as std::clamp requires.
void Limit(int& value, int lowest, int highest = kUnbounded) {
    value = std::clamp(value, lowest, highest);
}

// Gives the largest index among the rows, whatever their order. The table must hold at least one
// row, since the result is read through the iterator.
template <class Row>
int LastKey(const Table<Row>& table) {
    return std::ranges::max_element(table.dataArray, {}, &Row::index)->index;  // max would copy every larger row
}

// Erases the entries whose index has no row; the rest keep their order, and duplicates stay. It
// serves plain index lists such as SkillEquip as well as record lists such as SkillInventory.
template <class Entry, class Row>
void KeepKnown(std::vector<Entry>& list, const TableDictionary<Row>& table) {
    std::erase_if(list, [&](const Entry& entry) {
        if constexpr (std::is_same_v<Entry, int>) {
            return !table.Contains(entry);
        } else {
            return !table.Contains(entry.Index);
        }
    });
}

void FitProgress(PlayerState& state, const DataTables& tables) {
    Limit(state.CharacterLevel, 1);
    // If the stage table ended at 500, a LastStage of 620 would become 500, and 0 would become 1.
    Limit(state.LastStage, 1, LastKey(tables.StageTable));
    Limit(state.Quest, 1);
    Limit(state.RaidDungeonStage, 0, LastKey(tables.RaidDungeonTable));
    Limit(state.SpeedDungeonStage, 0, LastKey(tables.SpeedDungeonTable));
    Limit(state.AttributeDungeonStage, 0, LastKey(tables.AttributeDungeonTable));
    Limit(state.RebirthMaxGrade, 0, LastKey(tables.RebirthTable));
    Limit(state.GachaLevel, 0, LastKey(tables.GachaLevelTable));
    Limit(state.BookTotalLevel, 1, LastKey(tables.BookLevelTable));
    for (int* count : {&state.RebirthCount, &state.AchMaxStage, &state.LifeTime}) Limit(*count, 0);

    KeepKnown(state.DailyMission, tables.DailyMissionTableDic);
    KeepKnown(state.AchievementLevel, tables.AchievementTableDic);
    // The bound is the row count of the whole table, the same for each series.
    for (Achievement& series : state.AchievementLevel) Limit(series.Level, 0, tables.AchievementTableDic.Count());
    KeepKnown(state.BookItem, tables.ItemTableDic);
    KeepKnown(state.BookSkill, tables.SkillTableDic);
    KeepKnown(state.BookArtifact, tables.ArtifactTableDic);
    KeepKnown(state.BookMarble, tables.MarbleTableDic);
}

// No balance or count is ever below zero, and gold is a number.
void FitBalances(PlayerState& state) {
    // NaN compares false with everything, so the sign test alone would let it through. Infinity
    // becomes zero too.
    if (!std::isfinite(state.Gold) || state.Gold < 0) state.Gold = 0;
    for (int* balance : {&state.Stone, &state.Gem, &state.Dust, &state.BlueCoin, &state.DungeonCount})
        Limit(*balance, 0);
    for (Artifact& artifact : state.ArtifactInventory) Limit(artifact.Count, 0);
    for (Marble& marble : state.MarbleInventory) Limit(marble.Count, 0);
    for (Spirit& spirit : state.SpiritInventory) Limit(spirit.Count, 0);
    for (Materials& materials : state.MaterialsInventory) Limit(materials.Count, 0);
}

void FitHero(PlayerState& state, const DataTables& tables) {
    KeepKnown(state.ItemInventory, tables.ItemTableDic);
    for (Item& item : state.ItemInventory) KeepKnown(item.Option, tables.OptionEffectTableDic);

    KeepKnown(state.SkillInventory, tables.SkillTableDic);
    KeepKnown(state.SkillEquip, tables.SkillTableDic);
    for (Skill& skill : state.SkillInventory) Limit(skill.Level, 1, kSkillMaxLevel);

    KeepKnown(state.AbilityInventory, tables.AbilityTableDic);
    KeepKnown(state.AbilityEquip, tables.AbilityTableDic);
    for (Ability& ability : state.AbilityInventory) Limit(ability.Level, 0, GameRule::AbilityMaxLevel);

    // Both ends of the range are kept, so five lines from 6001001 to 6001005 can remain.
    std::erase_if(state.AwakeningLevel, [](const Awakening& line) {
        return line.Index < kFirstAwakeningLine || line.Index > kLastAwakeningLine;
    });
    for (Awakening& line : state.AwakeningLevel) Limit(line.Level, 0, LastKey(tables.CharacterAwakeningTable));

    KeepKnown(state.SealInventory, tables.SealTableDic);
    // A seal with a known index still goes if its Type is not 0, 1 or 2.
    std::erase_if(state.SealInventory, [](const Seal& seal) { return seal.Type < 0 || seal.Type >= kSealLines; });
}

void FitCompanions(PlayerState& state, const DataTables& tables) {
    KeepKnown(state.ArtifactInventory, tables.ArtifactTableDic);
    KeepKnown(state.ArtifactEquip, tables.ArtifactTableDic);
    for (Artifact& artifact : state.ArtifactInventory) {
        // One level above the last key is still valid: with a last key of 99, level 100 stays and
        // 101 becomes 100.
        Limit(artifact.UpgradeLevel, 0, LastKey(tables.ArtifactUpgradeTable) + 1);
        Limit(artifact.EvolutionLevel, 0, GameRule::ArtifactEvolutionMaxLevel.back());
    }

    KeepKnown(state.MarbleInventory, tables.MarbleTableDic);
    KeepKnown(state.MarbleEquip, tables.MarbleTableDic);
    for (Marble& marble : state.MarbleInventory) Limit(marble.Level, 1, GameRule::MarbleMaxLevel);

    std::erase_if(state.SpiritInventory,
                  [](const Spirit& spirit) { return spirit.Index < 0 || spirit.Index >= kSpirits; });
    for (Spirit& spirit : state.SpiritInventory) {
        Limit(spirit.Level, 0, LastKey(tables.SpiritLevelTable));
        // Unknown effects have to go first, because the loop below reads maxlevel from the row of
        // each effect that is left.
        KeepKnown(spirit.Awakening, tables.SpiritAwakeningTableDic);
        for (SpiritAwakening& effect : spirit.Awakening) {
            Limit(effect.Level, 0, tables.SpiritAwakeningTableDic[effect.Index].maxlevel);
        }
    }
}

// Unlike KeepKnown, this looks in the player's inventory: an index can have a row in the tables
// and still not be owned.
template <class Record>
void KeepOwned(std::vector<int>& equipped, const std::vector<Record>& inventory) {
    std::erase_if(equipped, [&](int index) { return !FindByIndex(inventory, index); });
}

}  // namespace

void FitToTables(PlayerState& state, const DataTables& tables) {
    FitProgress(state, tables);
    FitHero(state, tables);
    FitCompanions(state, tables);
    FitBalances(state);
}

void DropDanglingEquipment(PlayerState& state) {
    // A slot keeps its uid only if that item exists and is itself marked as in use. If a slot
    // names uid 7 and item 7 has IsUse false, the slot becomes 0 and the flag stays false.
    for (int& uid : state.ItemEquip) {
        const Item* item = FindByUid(state.ItemInventory, uid);
        if (!item || !item->IsUse) uid = 0;
    }
    // The &= can clear a flag but never raise it, so an item stays in use only if its own flag and
    // a slot agree.
    for (Item& item : state.ItemInventory) item.IsUse &= std::ranges::count(state.ItemEquip, item.Uid) > 0;
    KeepOwned(state.SkillEquip, state.SkillInventory);
    KeepOwned(state.AbilityEquip, state.AbilityInventory);
    KeepOwned(state.ArtifactEquip, state.ArtifactInventory);
    // For artifacts the equip list alone decides, so the flag is assigned and may be raised as
    // well as cleared.
    for (Artifact& artifact : state.ArtifactInventory) {
        artifact.IsUse = std::ranges::count(state.ArtifactEquip, artifact.Index) > 0;
    }
    KeepOwned(state.MarbleEquip, state.MarbleInventory);
}

}  // namespace mirelo
