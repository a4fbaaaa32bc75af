/*
 * Checks how a roll picks an item grade, and tests the random draws of options and skills by rules
 * that each result must keep.
 */
#include "player/draws.h"

#include <gmock/gmock.h>

namespace mirelo {
namespace {

TEST(DrawsTest, ARollFallsOnItsGradeOrOnTheFirst) {
    // The roll counts thousandths along the summed chances: 0 to 499 is grade 1, 500 to 749 grade
    // 2, 750 to 874 grade 4. Grade 3 has no share, and from 875 on the first grade applies.
    const float chances[] = {0.5f, 0.25f, 0, 0.125f};
    for (const auto& [roll, grade] : {std::pair{499, 1}, {500, 2}, {749, 2}, {750, 4}, {874, 4}, {875, 1}}) {
        EXPECT_EQ(ItemGradeOfRoll(chances, roll), grade) << roll;
    }
}

TEST(DrawsTest, OptionsNameDifferentStatsAndStopWhenTheStatsRunOut) {
    const OptionEffectTableData options[] = {{.index = 1, .weight = 900, .effecttype = Stat::damage},
                                             {.index = 2, .weight = 900, .effecttype = Stat::damage},
                                             {.index = 3, .weight = 1, .effecttype = Stat::dodge},
                                             {.index = 4, .weight = 0, .effecttype = Stat::drain}};
    EXPECT_TRUE(DrawOptions(options, 0).empty());
    // One damage option rules out the other, and weight 0 is never drawn, so 4 wanted give 2.
    EXPECT_THAT(DrawOptions(options, 4), testing::UnorderedElementsAre(testing::AnyOf(1, 2), 3));
}

TEST(DrawsTest, NeighbouringSkillsDifferAndAThinPoolGivesFewer) {
    struct Case {
        std::vector<SkillCandidate> pool;
        int count;
        std::size_t expected;
    };
    // The skills form a ring, where the last is next to the first. Two skills cannot fill three
    // places without a repeat side by side, so that case gives 2, while four places work as 1, 2,
    // 1, 2.
    const Case cases[] = {
        {{}, 3, 0},
        {{{1, 5}}, -1, 0},
        {{{1, 5}, {1, 5}, {2, 0}}, 3, 1},
        {{{1, 5}, {2, 5}}, 1, 1},
        {{{1, 5}, {2, 5}}, 3, 2},
        {{{1, 5}, {2, 5}}, 4, 4},
        {{{1, 5}, {2, 5}, {3, 5}}, 3, 3},
        {{{1, 5}, {2, 5}, {3, 5}}, 5, 5},
        {{{1, 1'000'000'000}, {2, 1}, {3, 1}}, 3, 3},
    };
    for (const Case& each : cases) {
        for (int repeat = 0; repeat < 20; ++repeat) {
            const std::vector<int> skills = DrawSkills(each.pool, each.count);
            ASSERT_EQ(skills.size(), each.expected);
            EXPECT_THAT(skills, testing::Each(testing::Gt(0)));
            if (skills.size() < 2) continue;
            for (std::size_t i = 0; i < skills.size(); ++i) EXPECT_NE(skills[i], skills[(i + 1) % skills.size()]);
        }
    }
}

}  // namespace
}  // namespace mirelo
