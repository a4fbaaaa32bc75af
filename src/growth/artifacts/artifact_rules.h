// The limits, prices and effects of an artifact at its levels.
#pragma once

#include <array>
#include <optional>

#include "data/growth_rows.h"
#include "player/records.h"

namespace mirelo::artifacts {

using Effect = std::pair<Stat, float>;
std::array<Effect, 3> EquipEffects(const ArtifactTableData& row, const Artifact& owned);
std::array<Effect, 2> OwnEffects(const ArtifactTableData& row, const Artifact& owned, bool hasPackage);

bool CanUpgrade(const ArtifactTableData& row, const Artifact& owned);

struct Evolution {
    int upgradeLevelNeeded;
    int gemCost;
    float effectBefore, effectAfter;
};
// Nothing at the grade's last level.
std::optional<Evolution> NextEvolution(const ArtifactTableData& row, const Artifact& owned);

}  // namespace mirelo::artifacts
