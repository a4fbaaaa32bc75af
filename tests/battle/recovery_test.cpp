/*
 * Tests how many whole hit points a rate of the maximum heals. A table covers single cases and the
 * limits, then a sweep compares many rates and maxima with exact integer arithmetic. The sweep
 * also computes the plain product, to show where the result may differ from it and that it does
 * differ somewhere.
 */
#include "battle/hero/recovery.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/base/saturate.h"

namespace mirelo {
namespace {

TEST(RecoveryTest, AWholeShareIsHealedWholeAndEveryOtherAsBefore) {
    // A share is cut, not rounded: 1 percent of 199 is 1.99 and heals 1. But 0.29 of 100 must heal
    // 29 although the float lies a little below 0.29. A negative rate heals nothing, and 1e10
    // stops at the largest integer.
    const struct {
        float maxHp, rate;
        int amount;
    } cases[] = {{100, 0.01f, 1},
                 {300, 0.01f, 3},
                 {1000, 0.07f, 70},
                 {100, 0.29f, 29},
                 {99, 0.01f, 0},
                 {199, 0.01f, 1},
                 {100, 0.0005f, 0},
                 {12345.678f, 0.0155f, 191},
                 {2.5e6f, 0.003f, 7500},
                 {1e9f, 0.0015f, 1500000},
                 {100, 0, 0},
                 {100, -0.01f, 0},
                 {1e12f, 0.01f, 2147483647}};
    for (const auto& [maxHp, rate, amount] : cases) {
        EXPECT_EQ(RecoveryAmount(maxHp, rate), amount) << rate << " of " << maxHp;
    }

    // Rates as the sheets write them, as digits over a power of ten: the share must be the exact one, and differ
    // from the plain product only where that one is whole.
    const struct {
        std::int64_t digits, tenths;
    } rates[] = {{5, 10'000}, {1, 1000},     {15, 10'000}, {2, 1000},  {3, 1000}, {4, 1000}, {5, 1000},
                 {1, 100},    {155, 10'000}, {2, 100},     {25, 1000}, {7, 100},  {29, 100}, {1, 10}};
    int mended = 0;
    for (const auto& [digits, tenths] : rates) {
        const auto rate = static_cast<float>(static_cast<double>(digits) / tenths);
        for (std::int64_t hp = 1; hp <= 20'000; ++hp) {
            // Integer division gives the share without rounding errors, as in 150 * 1 / 100 = 1.
            const auto exact = static_cast<int>(hp * digits / tenths);
            const int amount = RecoveryAmount(static_cast<double>(hp), rate);
            ASSERT_EQ(amount, exact) << rate << " of " << hp;
            const int before = SaturateToInt(static_cast<double>(hp) * rate);
            // A remainder means that the share is not whole, and there the result must equal the
            // plain product cut to an integer.
            if (hp * digits % tenths != 0) {
                ASSERT_EQ(amount, before) << rate << " of " << hp;
            }
            // Counts the whole shares that the plain product misses. At zero the sweep would no
            // longer exercise the difference.
            mended += amount != before;
        }
    }
    EXPECT_GT(mended, 0) << "the sweep holds shares that the plain product fell short of";
}

}  // namespace
}  // namespace mirelo
