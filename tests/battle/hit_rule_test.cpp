/*
 * Tests the rules of a single hit as plain functions: the factor that an attribute's reduction
 * leaves of the damage, and the rolls on which a hit is dodged.
 */
#include "battle/stage/hit_rule.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/base/random.h"

namespace mirelo {
namespace {

TEST(HitRule, ReducesByTheAttributeAndNeitherHealsNorStrengthens) {
    // The penetration is taken off the reduction, and the result is kept between 0 and 1. For type
    // 2, 1.5 leaves a factor of 0, and with a penetration of 0.75 it leaves 0.25. Type 4 shares
    // the first entry with type 0.
    constexpr AttributeValues kReduce{0.25f, 0.5f, 1.5f, 0};
    const struct {
        int type;
        float penetration, factor;
    } cases[] = {
        {0, 0, 0.75f}, {4, 0, 0.75f}, {1, 0, 0.5f},      {3, 0, 1}, {1, 0.25f, 0.75f},
        {0, 0.5f, 1},  {2, 0, 0},     {2, 0.75f, 0.25f}, {5, 0, 1},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(DamageFactor(each.type, kReduce, each.penetration), each.factor)
            << "type " << each.type << ", penetration " << each.penetration;
    }
}

TEST(HitRule, DodgesOnlyPhysicalHitsOnRollsBelowTheMargin) {
    for (int type = 0; type <= 5; ++type) EXPECT_EQ(CanBeDodged(type), type == 0 || type == 4) << type;

    Random random(1);
    std::set<int> rolls;
    for (int i = 0; i < 5000; ++i) rolls.insert(RollPercent(random));
    // The rolls run from 1 to 99. A dodge of 0.3 against 0.1 gives a margin of 20, with 19 rolls
    // below it; 0.015 gives a margin that not even a roll of 1 lies below.
    const struct {
        float dodge, accuracy;
        int missesOf99;
    } cases[] = {{0, 0, 0}, {0.3f, 0.1f, 19}, {0.015f, 0, 0}, {0.2f, 2, 0}, {1, 0, 99}, {1e30f, 0, 99}};
    for (const auto& each : cases) {
        EXPECT_EQ(std::ranges::count_if(rolls, [&](int roll) { return IsDodged(each.dodge, each.accuracy, roll); }),
                  each.missesOf99)
            << each.dodge << " against " << each.accuracy;
    }
}

}  // namespace
}  // namespace mirelo
