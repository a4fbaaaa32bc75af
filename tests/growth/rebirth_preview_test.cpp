/*
 * Checks what a rebirth would give, from runs written out in the tests and the loaded tables. One
 * test varies the stage and the grade held, the other varies a single item while the rest of the
 * run stays fixed. Expected values come from the tables where they depend on the grade.
 */
#include "growth/rebirth/rebirth_preview.h"

#include "data/data_table_manager.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

// Logs in before each test, and reads the tables afresh on each use.
class RebirthRules : public GameTest {
protected:
    RebirthRules() { game.Login(); }
    static const DataTables& tables() { return DataTableManager::Instance(); }
};

TEST_F(RebirthRules, TheGradeRisesByOneAtMostAndOnlyANewOnePaysGems) {
    const auto& grades = tables().RebirthTableDic;
    const int needed = grades[3].conditionstage;
    // One stage short of the condition keeps grade 2. Stage 1700 still gives grade 3 and not more,
    // and at grade 19 it brings neither a rise nor gems.
    const struct {
        int stage, held, grade, gems;
    } cases[] = {{needed - 1, 2, 2, 0},
                 {needed, 2, 3, grades[3].firstrewardgem},
                 {1700, 2, 3, grades[3].firstrewardgem},
                 {1700, 19, 19, 0}};
    for (const auto& it : cases) {
        SCOPED_TRACE(Format("stage {0} at grade {1}", it.stage, it.held));
        const RebirthPreview preview = PreviewRebirth({.stage = it.stage, .grade = it.held}, tables());
        EXPECT_EQ(preview.rebirthGrade, it.grade);
        EXPECT_EQ(preview.firstRewardGemCount, it.gems);
        // The dust is that of the grade after the rebirth, plus one for each stage.
        EXPECT_EQ(preview.rewardDust, grades[it.grade].rewarddust + it.stage);
    }
}

TEST_F(RebirthRules, WornOutItemsPayDustButOnlyLostOnesPayCoinsOrWarn) {
    const struct {
        Item item;
        int dust, coins;
        bool warns;
    } cases[] = {{{.Index = 3000007}, 125, 1, true},
                 {{.Index = 3000007, .IsUse = true}, 125, 0, false},
                 {{.Index = 3000007, .Durability = 1}, 0, 0, false},
                 {{.Index = 3000006, .IsLocked = true}, 25, 0, true},
                 {{.Index = 3000005}, 5, 0, true},
                 {{.Index = 3000004}, 1, 0, false}};
    const Skill skills[] = {{7001001, 3}, {7001002, 6}};
    for (const auto& it : cases) {
        // The case's index, which works because the loop variable is a reference into the array.
        SCOPED_TRACE(&it - cases);
        const RebirthRun run{.stage = 110, .grade = 1, .items = {&it.item, 1}, .skills = skills};
        // The stage gives 110 and 25 is the same in each case, so the first item brings the sum to
        // 260.
        EXPECT_EQ(CalRebirthDust(run, tables()), 110 + 25 + it.dust);
        EXPECT_EQ(PreviewRebirth(run, tables()).rewardBlueCoin, it.coins);
        EXPECT_EQ(PreviewRebirth(run, tables()).losesValuables, it.warns);
    }
}

}  // namespace
}  // namespace mirelo
