/*
 * Lets Monkey loose on the game for players prepared in three ways and, after each round, checks
 * the player's stored data for contradictions before checking that the battle still goes on. The
 * first check only reads what UserDataManager holds, so it does not depend on the screen the
 * presses ended on. The last test holds time still to prove that the battle check can fail at all.
 */
#include "driver/monkey.h"

#include <set>

#include "support/game_test.h"

namespace mirelo {
namespace {

template <class Record>
bool Owns(const std::vector<Record>& owned, int index) {
    return std::ranges::count(owned, index, &Record::Index) > 0;
}

// What no press may ever leave behind: a negative amount, two items under one uid, or something equipped that is
// not owned.
void ExpectWhole(const UserDataManager& user) {
    const std::pair<const char*, double> amounts[] = {{"Gold", user.Gold()},
                                                      {"Gem", user.Gem()},
                                                      {"Dust", user.Dust()},
                                                      {"Stone", user.Stone()},
                                                      {"BlueCoin", user.BlueCoin()},
                                                      {"DungeonCount", user.DungeonCount()},
                                                      {"RebirthDailyCount", user.RebirthDailyCount()}};
    for (const auto& [name, amount] : amounts) EXPECT_GE(amount, 0) << name;
    for (const Materials& it : user.MaterialsInventory()) EXPECT_GE(it.Count, 0) << "material " << it.Index;
    for (const Spirit& it : user.SpiritInventory()) EXPECT_GE(it.Count, 0) << "spirit " << it.Index;
    for (const Artifact& it : user.ArtifactInventory()) EXPECT_GE(it.Count, 0) << "artifact " << it.Index;
    for (const Marble& it : user.MarbleInventory()) EXPECT_GE(it.Count, 0) << "marble " << it.Index;

    std::set<int> uids, worn;
    for (const Item& item : user.ItemInventory()) {
        EXPECT_TRUE(uids.insert(item.Uid).second) << "uid " << item.Uid;
        if (item.IsUse) worn.insert(item.Uid);
    }
    // What is worn is stored twice, as uids in ItemEquip and as IsUse on the item, and the two
    // must agree in both directions. 0 names no item and is dropped first: {0, 7, 0} agrees with a
    // single worn item of uid 7.
    std::set<int> equipped(user.ItemEquip().begin(), user.ItemEquip().end());
    equipped.erase(0);
    EXPECT_EQ(equipped, worn);

    // A set drops repeats, so {3, 3} gives 1 against 2 and fails. Unlike the uids above, a 0 is
    // not dropped here.
    const auto expectOwned = [](const std::vector<int>& equipped, const auto& owned, const char* kind) {
        EXPECT_EQ(std::set(equipped.begin(), equipped.end()).size(), equipped.size()) << kind;
        for (const int index : equipped) EXPECT_TRUE(Owns(owned, index)) << kind << ' ' << index;
    };
    expectOwned(user.SkillEquip(), user.SkillInventory(), "skill");
    expectOwned(user.ArtifactEquip(), user.ArtifactInventory(), "artifact");
    expectOwned(user.MarbleEquip(), user.MarbleInventory(), "marble");
    expectOwned(user.AbilityEquip(), user.AbilityInventory(), "ability");
}

class RandomPlay : public GameTest, public testing::WithParamInterface<std::string_view> {};
INSTANTIATE_TEST_SUITE_P(As, RandomPlay, testing::Values("taught", "middle", "late"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(RandomPlay, LeavesThePlayerWholeAndTheBattleGoing) {
    game.Login();
    BecomePlayer(GetParam());
    game.Start();
    // Stops after the first broken round, since later ones would start from data that is already
    // damaged.
    for (int round = 0; round < 5 && !HasFailure(); ++round) {
        Monkey(game, 3000);
        ExpectWhole(user());
        EXPECT_NO_THROW(ExpectBattleGoesOn(game)) << "round " << round;
    }
}

class BattleCheck : public GameTest {};

TEST_F(BattleCheck, SeesATimeThatStandsStill) {
    game.Start();
    TimeHold stuck;
    stuck.Set(true);
    EXPECT_THROW(ExpectBattleGoesOn(game), std::runtime_error);
    // The same game passes once time runs again, so the throw came from the hold alone.
    stuck.Set(false);
    EXPECT_NO_THROW(ExpectBattleGoesOn(game));
}

}  // namespace
}  // namespace mirelo
