// The three spirits, and the prices, effects, draws and refunds of their levels and their awakening.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "data/growth_rows.h"
#include "player/records.h"

namespace mirelo {

class UserDataManager;

namespace spirits {

// By a spirit's `Index`.
inline constexpr std::array<std::string_view, 3> kTypes = {"wolf", "death", "dragon"};
int IndexOf(std::string_view type);

struct LevelRow {
    int needExp;  // to leave the level
    std::array<std::pair<Stat, float>, 2> effects;
};
LevelRow AtLevel(const SpiritLevelTableData& row, int index);
bool CanLevelUp(const Spirit& spirit, const SpiritLevelTableData& row);

inline constexpr int kFirstMaterial = 1001, kMaterialKinds = 4;
using MaterialCounts = std::array<int, kMaterialKinds>;

int AwakeningTotal(const Spirit& spirit);
int EffectLevel(const Spirit& spirit, int effectIndex);
int AwakeningCap(const UserDataManager& user, int index);  // the best stage of its dungeon
MaterialCounts StepCost(int totalLevel);
MaterialCounts ResetRefund(int totalLevel);
bool HasMaterials(const UserDataManager& user, const MaterialCounts& cost);
bool CanAwaken(const Spirit& spirit, const UserDataManager& user);

std::vector<SpiritAwakeningTableData> EffectsOf(std::span<const SpiritAwakeningTableData> table, std::string_view type);
// By weight, among the effects that can still rise; 0 when none can.
int DrawEffect(std::span<const SpiritAwakeningTableData> pool, const Spirit& spirit);

}  // namespace spirits
}  // namespace mirelo
