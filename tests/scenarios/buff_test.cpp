/*
 * Tests the buff that raises the hero's damage: free once a day, then bought with gems, or earned
 * by watching advertisements. The fixture logs a grown player in but does not start the game, so a
 * test can first set gems, counters and remaining time; Open then starts the lobby and brings up
 * the popup. From there the tests press its buttons and compare the stored time and counts with
 * what the popup, the lobby and the hero show.
 */
#include "battle/hero/character.h"
#include "battle/stage/game_manager.h"
#include "driver/players.h"
#include "engine/ui/label.h"
#include "meta/buff/ads_buff_manager.h"
#include "meta/goals/daily_mission_manager.h"
#include "shell/kit/buttons.h"
#include "support/double_press.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

class Buff : public GameTest {
protected:
    Buff() {
        game.Login();
        BecomePlayer("middle");
    }

    // With 0 the free activation is still to be had; from 1 on the popup asks for gems.
    void Open(int activationsToday) {
        user().SetAdsBuffDailyCount(activationsToday);
        game.Start();
        // Presses again at each poll until the popup shows.
        game.WaitFor([&] { return game.Press("Button_Buff"), game.Shown("AdsBuffPopup"); }, 5, "the buff's popup");
        game.Wait(0.3);
    }
    static double HeroDamage() { return GameManager::Instance().character->StatValue(Stat::damage); }
    static int SecondsOfOne() { return AdsBuffManager::Instance().addBuffTimeSeconds; }
};

TEST_F(Buff, TheFirstIsFreeAndTenMoreCostEverMoreGems) {
    user().SetGem(40);
    Open(0);
    EXPECT_FALSE(game.Shown("GemCost"));
    EXPECT_TRUE(game.Shown("LobbyNoti_AdsBuff"));
    game.Press("FreeCostButtonBuff");
    EXPECT_TRUE(game.Shown("Image_BuffActive"));
    EXPECT_FALSE(game.Shown("LobbyNoti_AdsBuff"));
    EXPECT_EQ(DailyMissionManager::DailyMissionTypeToCurValue("buffUseCount"), 1);

    // A price that the gems cannot pay looks so, and the press says why.
    const auto isGrey = [&] { return game.Require("ButtonBuff").Get<kit::CannotPay>()->IsShort(); };
    // 40 gems are left and the first price is 50.
    EXPECT_TRUE(isGrey());
    game.Press("ButtonBuff");
    EXPECT_EQ(Toast(), TextOf("message_notenoughgem"));
    EXPECT_EQ(game.Text("Label_DailyCount"), TextOf("adsbuff_count", 10, 10));

    for (const int price : {50, 100, 150, 200, 250, 300, 300, 300, 300, 300}) {
        // Exactly the price, so a rest of 0 proves what was charged.
        user().SetGem(price);
        EXPECT_FALSE(isGrey()) << price;
        game.Press("ButtonBuff");
        EXPECT_EQ(user().Gem(), 0);
    }
    user().SetGem(1000);
    game.Press("ButtonBuff");
    EXPECT_EQ(Toast(), TextOf("message_noadsbuffcount"));
    // One free and ten bought activations; the tolerance covers the seconds that ran off during
    // the presses.
    EXPECT_NEAR(user().AdsBuffTime(), 11 * SecondsOfOne(), 5);

    // A second countdown started by this call would take 6 seconds off in the 3 waited.
    AdsBuffManager::Instance().Init();
    const int seconds = user().AdsBuffTime();
    game.Wait(3);
    EXPECT_EQ(user().AdsBuffTime(), seconds - 3);  // one countdown, however often it was started or added to
}

TEST_F(Buff, TwoPressesInOneFrameBuyOnce) {
    Open(1);
    PressTwiceInOneFrame(game, "ButtonBuff");
    EXPECT_EQ(user().AdsBuffDailyCount(), 2);
}

TEST_F(Buff, AnAdvertisementAddsTimeWhenItEndsUpToTenADay) {
    // Nine are used, so the one below is the last of the day.
    user().SetAdsBuffAdsDailyCount(9);
    Open(10);
    game.Press("ButtonAdsBuff");
    // Starting the advertisement gives nothing yet; the time comes once it has been watched and
    // closed.
    EXPECT_EQ(user().AdsBuffTime(), 0);
    game.WaitFor([&] { return game.Shown("AdCard/Watched"); }, 40, "the advertisement to end");
    game.Back();
    game.Wait(0.1);
    EXPECT_EQ(user().AdsBuffTime(), SecondsOfOne());
    EXPECT_EQ(game.Text("Label_CostGem"), "50");

    game.Press("ButtonAdsBuff");
    EXPECT_EQ(Toast(), TextOf("message_noadsbuffcount"));
}

TEST_F(Buff, ThePopupsClockTurnsWithTheLobbys) {
    Open(0);
    game.Wait(0.5);
    game.Press("FreeCostButtonBuff");
    const Label& lobbyClock = *game.Require("Button_Buff").GetInChildren<Label>();
    for (const bool reopened : {false, true}) {
        // Twenty steps of 0.1 seconds cross a change of second, where two clocks out of step would
        // differ.
        for (int step = 0; step < 20; ++step, game.Wait(0.1)) {
            ASSERT_EQ(game.Text("Label_RemainTime"), lobbyClock.Text()) << reopened << step;
        }
        game.Back();
        game.Wait(0.5);
        game.Press("Button_Buff");
    }
}

TEST_F(Buff, RunningOutTakesItFromTheHeroAndLightsTheDot) {
    user().SetAdsBuffTime(3);
    Open(1);
    EXPECT_TRUE(game.Shown("Applying"));
    const double buffedDamage = HeroDamage();
    game.Wait(4);
    EXPECT_EQ(user().AdsBuffTime(), 0);
    // The hero must lose the factor of 1.5 while he is in the field, without a restart.
    EXPECT_FLOAT_EQ(HeroDamage() * 1.5, buffedDamage);
    EXPECT_EQ(game.Text("Label_RemainTime"), TextOf("adsbuff_noneapplying"));
    EXPECT_TRUE(game.Shown("Image_BuffInactive"));
    EXPECT_TRUE(game.Shown("LobbyNoti_AdsBuff"));
}

TEST_F(Buff, WithoutAdvertisementsItNeverEnds) {
    user().SetProductPurchaseList({{9004001, 1}});
    // One second is set and two are waited, so only the purchase can keep the buff on.
    user().SetAdsBuffTime(1);
    Open(0);
    game.Wait(2);
    EXPECT_EQ(game.Text("Label_RemainTime"), TextOf("adsbuff_infinitebuff"));
    EXPECT_TRUE(game.Shown("Image_BuffActive"));
    EXPECT_TRUE(game.Shown("AdsSkipApplying"));
    EXPECT_FALSE(game.Shown("FreeCost"));
}

}  // namespace
}  // namespace mirelo
