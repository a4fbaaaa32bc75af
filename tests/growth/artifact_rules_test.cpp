/*
 * Checks the effects of a grown artifact and the number and total price of its evolutions, on rows
 * built in place rather than read from the game's tables.
 */
#include "growth/artifacts/artifact_rules.h"

#include <gtest/gtest.h>

namespace mirelo::artifacts {
namespace {

TEST(ArtifactRules, GrowthSparesTheThirdEquipEffectAndAPackageDoublesTheOwnOnes) {
    const ArtifactTableData row{.equipeffectvalue_0 = 1,
                                .equipeffectvalue_1 = 2,
                                .equipeffectvalue_2 = 3,
                                .owneffectvalue_0 = 4,
                                .owneffectvalue_1 = 5};
    const Artifact grown{.UpgradeLevel = 15, .EvolutionLevel = 1};
    const auto equip = EquipEffects(row, grown);
    // Growth is added, not multiplied: it is 0.25 here, so 1 becomes 1.25 and 2 becomes 2.25.
    EXPECT_FLOAT_EQ(equip[0].second, 1.25f);
    EXPECT_FLOAT_EQ(equip[1].second, 2.25f);
    EXPECT_FLOAT_EQ(equip[2].second, 3);
    EXPECT_FLOAT_EQ(OwnEffects(row, grown, false)[0].second, 4.25f);
    // The package doubles the value after growth: (5 + 0.25) * 2 is 10.5.
    EXPECT_FLOAT_EQ(OwnEffects(row, grown, true)[1].second, 10.5f);
}

TEST(ArtifactRules, TheGradeSetsHowOftenItEvolves) {
    for (const auto& [grade, gemsInAll] : {std::pair{1, 300}, {7, 9000}}) {
        Artifact owned;
        int gems = 0;
        // Each step feeds the raised level back in, until NextEvolution has nothing more to give.
        for (; const auto next = NextEvolution({.grade = grade}, owned); ++owned.EvolutionLevel) gems += next->gemCost;
        EXPECT_EQ(owned.EvolutionLevel, grade);
        EXPECT_EQ(gems, gemsInAll);
    }
}

}  // namespace
}  // namespace mirelo::artifacts
