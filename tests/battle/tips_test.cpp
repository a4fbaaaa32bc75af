/*
 * Asks TipIsReachable about the tip rows of the talk table for players of different progress. The
 * tests write kills, quest, best stage or rebirths to the fixture's user, and Reachable then walks
 * the table anew and gathers the numbers of the accepted tips, so the user must be set before it
 * is called.
 */
#include "battle/hero/tips.h"

#include <set>

#include "data/data_table_manager.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using Tips = GameTest;

// The numbers of the tips that the hero may say to the player as he stands.
std::set<int> Reachable() {
    std::set<int> tips;
    for (const TalkTableData& row : DataTableManager::Instance().TalkTable.dataArray) {
        // The number starts at the tenth character of the text; a text with no number there makes
        // std::stoi throw.
        if (row.type == "tip" && TipIsReachable(row.text)) tips.insert(std::stoi(row.text.substr(9)));
    }
    return tips;
}

TEST_F(Tips, ATipWaitsUntilWhatItAdvisesCanBeDone) {
    const struct {
        const char* where;
        int kills, quest, bestStage;
        std::set<int> tips;
    } cases[] = {
        {"a new player: combos, rest and the 25th stage", 0, 1, 1, {7, 10, 15}},
        {"one kill opens the level-up", 1, 1, 1, {1, 7, 10, 15}},
        {"quest 1's reward opens the items and their merges", 5, 2, 3, {1, 2, 3, 4, 7, 10, 15}},
        {"stage 6, with the skills: elements, but no accuracy yet", 40, 6, 7, {1, 2, 3, 4, 7, 8, 10, 15, 16}},
        {"the book", 90, 12, 13, {1, 2, 3, 4, 5, 7, 8, 10, 15, 16}},
        {"the companions, the first that raise accuracy", 200, 20, 21, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16}},
        {"goals, dungeons and abilities", 900, 60, 61, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16}},
        {"rebirth: every tip", 2000, 100, 101, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
    };
    // The cases share one user, so each sets all three values again.
    for (const auto& [where, kills, quest, bestStage, tips] : cases) {
        user().SetAchMonsterKillCount(kills);
        user().SetQuest(quest);
        user().SetAchMaxStage(bestStage);
        EXPECT_EQ(Reachable(), tips) << where;
    }
}

TEST_F(Tips, ARebornPlayerHasTheTipsOfWhatHeOpenedBefore) {
    // Kills and quest are those of the new player above, who gets three tips; the rebirth and the
    // best stage must bring the other thirteen.
    user().SetRebirthCount(1);
    user().SetAchMonsterKillCount(0);
    user().SetQuest(1);
    user().SetAchMaxStage(101);
    EXPECT_EQ(Reachable().size(), 16u);
}

}  // namespace
}  // namespace mirelo
