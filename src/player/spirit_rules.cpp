/*
 * Works out what a spirit's levels and awakening cost, give and refund, without changing any
 * state. A spirit's index selects its columns in the level table and the dungeon that caps it, so
 * the arrays here must keep the order of kTypes. Awakening is priced and capped by the total over
 * all of a spirit's lines, not by the level of one line.
 */
#include "player/spirit_rules.h"

#include "data/game_rule.h"
#include "player/draws.h"
#include "player/user_data_manager.h"

namespace mirelo::spirits {

int IndexOf(std::string_view type) {
    // An unknown type gives 3, one past the last spirit, which the `at` lookups in AtLevel and
    // AwakeningCap answer with an exception.
    return static_cast<int>(std::ranges::find(kTypes, type) - kTypes.begin());
}

// One table row holds the columns of all three spirits; this lays them out by index and returns
// the one asked for.
LevelRow AtLevel(const SpiritLevelTableData& row, int index) {
    const std::array<LevelRow, 3> byKind = {{
        {row.exp_speed,
         {{{row.rewardeffecttype_speed_0, row.rewardeffectvalue_speed_0},
           {row.rewardeffecttype_speed_1, row.rewardeffectvalue_speed_1}}}},
        {row.exp_raid,
         {{{row.rewardeffecttype_raid_0, row.rewardeffectvalue_raid_0},
           {row.rewardeffecttype_raid_1, row.rewardeffectvalue_raid_1}}}},
        {row.exp_attribute,
         {{{row.rewardeffecttype_attribute_0, row.rewardeffectvalue_attribute_0},
           {row.rewardeffecttype_attribute_1, row.rewardeffectvalue_attribute_1}}}},
    }};
    return byKind.at(index);
}

bool CanLevelUp(const Spirit& spirit, const SpiritLevelTableData& row) {
    return spirit.Level < GameRule::SpiritMaxLevel && spirit.Count >= AtLevel(row, spirit.Index).needExp;
}

int AwakeningTotal(const Spirit& spirit) {
    int total = 0;
    for (const SpiritAwakening& line : spirit.Awakening) total += line.Level;
    return total;
}

int EffectLevel(const Spirit& spirit, int effectIndex) {
    const SpiritAwakening* line = FindByIndex(spirit.Awakening, effectIndex);
    return line ? line->Level : 0;
}

int AwakeningCap(const UserDataManager& user, int index) {
    return std::array{user.SpeedDungeonStage(), user.RaidDungeonStage(), user.AttributeDungeonStage()}.at(index);
}

MaterialCounts StepCost(int totalLevel) {
    MaterialCounts cost = GameRule::SpiritAwakeningBaseMaterials;
    // The step from total 0 costs the base amounts, the step from total 4 five times as much.
    for (int& count : cost) count *= totalLevel + 1;
    return cost;
}

MaterialCounts ResetRefund(int totalLevel) {
    MaterialCounts refund{};
    for (int kind = 0; kind < kMaterialKinds; ++kind) {
        float sum = 0;
        // Adds up the steps already paid, from 0 to totalLevel - 1: at total 3 that is 1 + 2 + 3 =
        // 6 times the base, times the ratio. The fraction is cut off once, after the sum, so the
        // parts lost per step do not pile up.
        for (int level = 0; level < totalLevel; ++level) {
            sum += static_cast<float>(StepCost(level)[kind]) * GameRule::SpiritAwakeningMaterialsResetRatio;
        }
        refund[kind] = static_cast<int>(sum);
    }
    return refund;
}

bool HasMaterials(const UserDataManager& user, const MaterialCounts& cost) {
    for (int kind = 0; kind < kMaterialKinds; ++kind) {
        if (user.MaterialCount(kFirstMaterial + kind) < cost[kind]) return false;
    }
    return true;
}

bool CanAwaken(const Spirit& spirit, const UserDataManager& user) {
    const int total = AwakeningTotal(spirit);
    return user.IsUnlocked(GameRule::ContentsUnlockSpiritAwakening) && total < AwakeningCap(user, spirit.Index) &&
           HasMaterials(user, StepCost(total));
}

std::vector<SpiritAwakeningTableData> EffectsOf(std::span<const SpiritAwakeningTableData> table,
                                                std::string_view type) {
    std::vector<SpiritAwakeningTableData> effects;
    std::ranges::copy_if(table, std::back_inserter(effects), [type](const auto& row) { return row.type == type; });
    return effects;
}

int DrawEffect(std::span<const SpiritAwakeningTableData> pool, const Spirit& spirit) {
    // A line that the spirit does not have yet counts as level 0, so it can be drawn as long as
    // its maxlevel is above 0.
    return DrawIndex(pool, [&spirit](const auto& row) { return EffectLevel(spirit, row.index) < row.maxlevel; });
}

}  // namespace mirelo::spirits
