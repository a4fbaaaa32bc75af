/*
 * Works out an artifact's effects, limits and next evolution from its table row and its levels.
 * The functions keep no state and change nothing; they combine the row with the GameRule tables,
 * whose at() throws if a grade or level lies outside them.
 */
#include "growth/artifacts/artifact_rules.h"

#include "data/game_rule.h"

namespace mirelo::artifacts {

using namespace GameRule;

std::array<Effect, 3> EquipEffects(const ArtifactTableData& row, const Artifact& owned) {
    const auto grown = [&owned](float value) {
        // With a base of 10, 2 per upgrade, level 3 and an evolution bonus of 5, this gives 10 + 6
        // + 5 = 21. The third effect below skips it and keeps its table value.
        return value + ArtifactUpgradeEffect_Equip * static_cast<float>(owned.UpgradeLevel) +
               ArtifactEvolutionEffect_Equip.at(owned.EvolutionLevel);
    };
    return {{{row.equipeffecttype_0, grown(row.equipeffectvalue_0)},
             {row.equipeffecttype_1, grown(row.equipeffectvalue_1)},
             {row.equipeffecttype_2, row.equipeffectvalue_2}}};
}

std::array<Effect, 2> OwnEffects(const ArtifactTableData& row, const Artifact& owned, bool hasPackage) {
    const auto grown = [&](float value) {
        // The package multiplies the whole sum, upgrades and evolution included, not just the
        // base.
        return (value + ArtifactUpgradeEffect_Own * static_cast<float>(owned.UpgradeLevel) +
                ArtifactEvolutionEffect_Own.at(owned.EvolutionLevel)) *
               (hasPackage ? PackageEffect : 1);
    };
    return {{{row.owneffecttype_0, grown(row.owneffectvalue_0)}, {row.owneffecttype_1, grown(row.owneffectvalue_1)}}};
}

bool CanUpgrade(const ArtifactTableData& row, const Artifact& owned) {
    return owned.UpgradeLevel < ArtifactMaxUpgrade.at(row.grade);
}

std::optional<Evolution> NextEvolution(const ArtifactTableData& row, const Artifact& owned) {
    const int level = owned.EvolutionLevel;
    if (level >= ArtifactEvolutionMaxLevel.at(row.grade)) return std::nullopt;
    // Condition and price are filed under the level reached, so from level 1 both come from entry
    // 2, while the effects come from entries 1 and 2.
    return Evolution{ArtifactEvolutionCondition.at(level + 1), ArtifactEvolutionGemCost.at(level + 1),
                     ArtifactEvolutionEffect_Own.at(level), ArtifactEvolutionEffect_Own.at(level + 1)};
}

}  // namespace mirelo::artifacts
