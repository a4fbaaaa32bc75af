/*
 * Checks the gems and experience that BookRewardOf gives for an entry, taking the base experience
 * from the loaded tables so that the cases hold when that data changes.
 */
#include "growth/slots/book_entries.h"

#include "data/data_table_manager.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using BookEntries = GameTest;

TEST_F(BookEntries, PayByGradeOrByLevelWithExperienceThatDoubles) {
    const DataTables& tables = DataTableManager::Instance();
    // The experience is the table's base times two to the power of the entry's second number: 6
    // gives 64 times, 2 gives 4 times.
    const struct {
        BookKind kind;
        Book entry;
        int gems, exp;
    } cases[] = {
        {BookKind::Item, {3000005, 0}, 500, tables.ItemTableDic[3000005].bookexp},
        {BookKind::Artifact, {4001005, 0}, 100, tables.ArtifactTableDic[4001005].bookexp},
        {BookKind::Skill, {7001001, 0}, 50, tables.SkillTableDic[7001001].bookexp},
        {BookKind::Skill, {7001001, 6}, 1000, 64 * tables.SkillTableDic[7001001].bookexp},
        {BookKind::Marble, {1501003, 2}, 200, 4 * tables.MarbleTableDic[1501003].bookexp},
    };
    for (const auto& it : cases) {
        const BookReward reward = BookRewardOf(it.kind, it.entry);
        EXPECT_EQ(std::pair(reward.gems, reward.exp), std::pair(it.gems, it.exp)) << it.entry.Index;
    }
}

}  // namespace
}  // namespace mirelo
