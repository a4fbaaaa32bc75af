/*
 * Checks two pure rules for spirits: the materials a reset pays back and the weighted draw of an
 * awakening effect.
 */
#include "player/spirit_rules.h"

#include <map>

#include <gtest/gtest.h>

namespace mirelo::spirits {
namespace {

TEST(SpiritRules, AResetReturnsFourFifthsOfWhatWasSpentRoundedDown) {
    // The fraction is dropped once, from the total: three levels cost 1 + 2 + 3 = 6 of the last
    // material, and 4.8 gives 4, where rounding per level would give 3.
    const std::pair<int, MaterialCounts> cases[] = {{0, {0, 0, 0, 0}},        {1, {4, 3, 1, 0}},
                                                    {2, {14, 9, 4, 2}},       {3, {28, 19, 9, 4}},
                                                    {10, {264, 176, 88, 44}}, {30, {2232, 1488, 744, 372}}};
    for (const auto& [levels, refund] : cases) EXPECT_EQ(ResetRefund(levels), refund) << levels;
}

TEST(SpiritRules, TheDrawPassesOverFinishedEffectsAndKeepsTheOthersWeights) {
    const SpiritAwakeningTableData pool[] = {{.index = 1, .weight = 900, .maxlevel = 2},
                                             {.index = 2, .weight = 30, .maxlevel = 2},
                                             {.index = 3, .weight = 10, .maxlevel = 1}};
    std::map<int, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[DrawEffect(pool, {.Awakening = {{1, 2}, {2, 1}}})];
    // Effect 1 is full, so 30 against 10 remain: three quarters of 4000.
    EXPECT_NEAR(drawn[2], 3000, 150);
    EXPECT_EQ(drawn[2] + drawn[3], 4000);

    EXPECT_EQ(DrawEffect(pool, {.Awakening = {{1, 2}, {2, 2}, {3, 1}}}), 0);
}

}  // namespace
}  // namespace mirelo::spirits
