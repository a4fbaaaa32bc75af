/*
 * These scenarios cover rewards that depend on time: the piggy bank, the offline reward and the
 * play time reward. Time away is simulated by passing a duration to game.Relaunch, while play time
 * is set on the user or waited for. Balances are reset or read shortly before a payment, so the
 * difference is that payment alone. Several tests then interrupt the game to show that a reward is
 * paid exactly once.
 */
#include "core/scenes.h"
#include "data/data_table_manager.h"
#include "driver/players.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class TimeRewards : public GameTest {
protected:
    TimeRewards() {
        game.Login();
        BecomePlayer("middle");
    }

    // The event data must be in place before the game starts and the popup opens. isOpened is what
    // allows a deposit: after one it turns false.
    void OpenPiggyBank(int deposits, bool isOpened) {
        user().SetEventDataList({{"piggybank_01", deposits, 0, isOpened}});
        game.Start();
        game.Press("Button_PiggyBank");
    }
    // Requires that the event is in the user's list, since the result is dereferenced unchecked.
    static const EventData& Bank() { return *user().FindEvent("piggybank_01"); }

    // Gives the gold that an hour away earns.
    double ComeBackAfterAnHour() {
        // The first start puts the player in the game, so that the relaunch counts as coming back
        // after an hour.
        game.Start();
        game.Relaunch(1h);
        game.Start();
        EXPECT_THAT(game.Popups(), ElementsAre("OfflineRewardPopup"));
        // An hour counts as 360 kills, one for every ten seconds.
        EXPECT_EQ(game.Text("Label_MonsterKillCount"), TextOf("offlinereward_killcount", 360));
        // Cleared while the popup is still open, because nothing has been paid yet and the reward
        // must be all that is left to measure.
        user().SetGold(0);
        return 360 * DataTableManager::Instance().StageTableDic[user().LastStage()].rewardgold;
    }
};

TEST_F(TimeRewards, ThePiggyBankTakesOneDepositADay) {
    user().SetGem(99);
    OpenPiggyBank(0, true);
    game.Press("Button_Deposit");
    EXPECT_EQ(Toast(), TextOf("message_notenoughgem"));
    EXPECT_TRUE(game.Shown("LobbyNoti_PiggyBank"));

    // A deposit costs 100, so 99 is refused above and 250 leaves 150. The failed attempt used up
    // nothing: the same button works now.
    user().SetGem(250);
    game.Press("Button_Deposit");
    EXPECT_EQ(user().Gem(), 150);
    EXPECT_EQ(Bank(), (EventData{"piggybank_01", 1, 0, false}));
    EXPECT_TRUE(game.Shown("Button_DepositComplete"));
    EXPECT_FALSE(game.Shown("Button_Deposit"));
    EXPECT_FALSE(game.Shown("LobbyNoti_PiggyBank"));

    game.Relaunch(24h);
    game.Start();
    game.Back();  // the offline reward
    game.Press("Button_PiggyBank");
    game.Press("Button_Deposit");
    EXPECT_EQ(game.FindAll("PiggyBankPopup/Claimed").size(), 2);
}

TEST_F(TimeRewards, EitherWithdrawalEmptiesThePiggyBank) {
    OpenPiggyBank(2, true);
    int withdrawals = 0;
    for (const auto& [button, gems] : {std::pair{"Button_WithdrawNormal", 1000}, {"Button_WithdrawCash", 2500}}) {
        // Starts each round one deposit short of full, so the press below completes the three. The
        // withdrawal count carries over and must rise to 1, then 2.
        user().SetEventDataList({{"piggybank_01", 2, withdrawals, true}});
        // The data was changed behind the open popup, so it is closed and opened again to show it.
        game.Back();
        game.Press("Button_PiggyBank");
        game.Press("Button_Deposit");
        EXPECT_TRUE(game.Shown("LobbyNoti_PiggyBank"));

        user().SetGem(0);
        game.Press(button);
        if (std::string_view(button) == "Button_WithdrawCash") game.Press("PurchaseSheet/Buy");  // a priced product
        EXPECT_EQ(user().Gem(), gems);
        EXPECT_EQ(Bank(), (EventData{"piggybank_01", 0, ++withdrawals, false}));
        EXPECT_FALSE(game.Shown(button));
        game.Back();
    }
}

TEST_F(TimeRewards, TheOfflineRewardIsPaidOnClosingAndDoubledWithoutAds) {
    // Owning this product is what doubles the gold. The kills and the time away are credited once
    // all the same.
    user().SetProductPurchaseList({{9004001, 1}});
    const double gold = ComeBackAfterAnHour();
    const int kills = user().AchMonsterKillCount(), playTime = user().LifeTime();
    game.Press("OfflineRewardPopup/Button_Claim");
    EXPECT_DOUBLE_EQ(user().Gold(), 2 * gold);
    EXPECT_EQ(user().AchMonsterKillCount(), kills + 360);
    // The hour away counts as play time. Five seconds of tolerance allow for the time that runs on
    // while the test plays.
    EXPECT_NEAR(user().LifeTime(), playTime + 3600, 5);
}

TEST_F(TimeRewards, QuittingWithTheOfflineRewardOpenPaysItOnce) {
    const double gold = ComeBackAfterAnHour();
    game.Relaunch();
    game.Start();
    // An empty list means that the reward was settled when the game was left and is not offered a
    // second time.
    EXPECT_THAT(game.Popups(), IsEmpty());
    EXPECT_DOUBLE_EQ(user().Gold(), gold);
}

TEST_F(TimeRewards, AReloadWithTheOfflineRewardOpenPaysItOnce) {
    const double gold = ComeBackAfterAnHour();
    const int kills = user().AchMonsterKillCount();
    Engine::Instance().LoadScene(kMainScene);
    game.Wait(0.1);
    EXPECT_THAT(game.Popups(), IsEmpty()) << "the same hour is not offered again";
    EXPECT_DOUBLE_EQ(user().Gold(), gold);
    EXPECT_EQ(user().AchMonsterKillCount(), kills + 360);
}

TEST_F(TimeRewards, PlayTimePaysWholeHalfHoursAndCountsDownToTheNext) {
    user().SetLifeTimeRewardLastTime(0);
    // Five seconds before the third half hour: 5395 seconds hold two whole ones, so two items are
    // due.
    user().SetLifeTime(3 * 1800 - 5);
    game.Start();
    const size_t items = user().ItemInventory().size();
    EXPECT_TRUE(game.Shown("CharacterNoti_PlayTimeReward"));
    game.Press("Button_PlayTimeReward");
    game.Press("ClaimAll");
    EXPECT_EQ(user().ItemInventory().size(), items + 2);
    // The mark moves by the half hours that were paid, to 3600, and not to the current 5395. The
    // rest still counts towards the next reward.
    EXPECT_EQ(user().LifeTimeRewardLastTime(), 3600);
    EXPECT_FALSE(game.Shown("CharacterNoti_PlayTimeReward"));

    game.Press("Button_PlayTimeReward");
    game.Press("ClaimAll");
    EXPECT_EQ(Toast(), TextOf("message_nomorereward"));
    // Waits for second 5399, so that the countdown can be checked at exactly one second. The next
    // second brings the third half hour.
    game.WaitFor([] { return user().LifeTime() == 3 * 1800 - 1; }, 5, "the last second");
    EXPECT_EQ(game.Text("Label_Description2"), TextOf("playtimereward_notavailable", "00:00:01"));
    game.Wait(1);
    EXPECT_EQ(game.Text("PlayTimeRewardPopup/Label_Count"), "1");
    EXPECT_TRUE(game.Shown("CharacterNoti_PlayTimeReward"));
}

}  // namespace
}  // namespace mirelo
