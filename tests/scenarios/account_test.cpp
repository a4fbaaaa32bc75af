// The saves, the clock, the rankings and the advertisements of a player who is logged in.
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "data/data_table_manager.h"
#include "meta/goals/daily_mission_manager.h"
#include "player/ads_manager.h"
#include "player/backend_controller.h"
#include "player/offline_reward_manager.h"
#include "player/time_manager.h"
#include "shell/main_scene.h"
#include "support/backend_probe.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Records the number of entries and the real time of each update request, so that the tests can
// tell how a save was split up and paced.
class Saving : public GameTest {
protected:
    Saving() {
        game.Login();
        // The save that follows the login must be over before recording starts, or its requests
        // would be counted too.
        FinishSaves(game);
        game.game().platform.requests.Intercept(FailUpdates([this](const ApiRequest& request) {
            sizes.push_back(nlohmann::json::parse(request.body)["entries"].size());
            moments.push_back(Time::Now(Clock::Real));
            // Returning false lets the request through; the hook only watches.
            return false;
        }));
    }

    void Force() {
        MainScene::Instance().ShowServerLoading(true);
        user().SaveToServerData(true, false, true);
    }

    std::vector<size_t> sizes;
    std::vector<Microseconds> moments;
};

TEST_F(Saving, AFullSaveIsSevenRequestsAndADifferenceSaveOnlyWhatChanged) {
    user().SaveToServerData(true, false, false);
    FinishSaves(game);
    // The 67 sent properties go out ten at a time, 6 * 10 + 7. The first and last requests are 3
    // seconds apart, half a second for each of the six gaps.
    ASSERT_THAT(sizes, ElementsAre(10, 10, 10, 10, 10, 10, 7));
    EXPECT_EQ(moments.back() - moments.front(), ToMicroseconds(3));

    sizes.clear();
    user().SaveToServerData(false, false, false);
    FinishSaves(game);
    // Nothing has changed since the full save, so no request is made at all.
    EXPECT_THAT(sizes, IsEmpty());

    user().SetGold(2.5e18);
    // This setting stays on the device, so gold is the one entry to be sent.
    user().SetIsBgmOn(false);
    user().SaveToServerData(false, false, false);
    FinishSaves(game);
    EXPECT_THAT(sizes, ElementsAre(1));
    EXPECT_EQ(ReadRecord(game)["Gold"], "2.5E+18");
}

TEST_F(Saving, SavesWaitTheirTurnEvenWhileGameTimeStandsStill) {
    game.Start();
    user().SaveToServerData(false, false, false);
    game.Wait(0.1);
    // Drops the requests of the first save, so that only those of the forced one are compared.
    sizes.clear();
    user().SetBlueCoin(5);
    Force();
    game.Wait(1);
    // The forced save needs about 3 seconds and is still running after 1. This save has to wait,
    // and none of its requests may slip in between the seven.
    user().SaveToServerData(false, false, false);
    game.WaitFor([&] { return !game.Shown("ServerLoading"); }, 5, "the forced save");
    EXPECT_THAT(sizes, ElementsAre(10, 10, 10, 10, 10, 10, 7));
    EXPECT_EQ(Toast(), TextOf("message_datasavecomplete"));
    EXPECT_EQ(ReadRecord(game)["BlueCoin"], "5");
}

TEST_F(Saving, OneSilentRequestFailsAForcedSave) {
    game.Start();
    int sent = 0;
    game.game().platform.requests.Intercept(
        FailUpdates([&](const ApiRequest&) { return ++sent == 3; }, RequestFault::Hang()));
    Force();
    FinishSaves(game);
    EXPECT_FALSE(game.Shown("ServerLoading"));
    EXPECT_EQ(Toast(), TextOf("message_datasavefail"));
}

class GameClock : public GameTest {
protected:
    using GameTest::GameTest;
    static UtcTime Now() { return TimeManager::Instance().curUtcTime(); }
    // The mission must be in the player's list, since the result is used without a check.
    static int Progress(int mission) { return FindByIndex(user().DailyMission(), mission)->Progress; }
};

TEST_F(GameClock, RunsInRealTimeButCountsPlayOnlyInTheMainSceneAndInGameTime) {
    game.Login();
    game.Wait(5);
    // Logging in alone does not start the count of play; the main scene does.
    EXPECT_EQ(user().LifeTime(), 0);
    game.Start();

    TimeHold pause;
    pause.Set(true);
    // Lets the hold take effect before the values to compare are read.
    game.Wait(0.1);
    const UtcTime paused = Now();
    const int played = user().LifeTime();
    game.Wait(30);
    EXPECT_EQ(Now(), paused + 30s);
    EXPECT_EQ(user().LifeTime(), played);
    pause.Set(false);

    // After each full minute of play the log-out time is stamped, so it equals the current time at
    // this moment.
    game.WaitFor([] { return user().LifeTime() == 60; }, 61, "a minute of play");
    EXPECT_EQ(user().LastLogOutTime(), FormatUtcTime(Now()));
    // A save starts by itself at this much play; the short wait after it gives the requests time
    // to arrive.
    game.WaitFor([] { return user().LifeTime() == GameRule::DataSaveTimeSecond; }, 600, "the next save");
    game.Wait(0.1);
    EXPECT_EQ(ReadRecord(game)["LifeTime"], game.Get("LifeTime"));
}

TEST_F(GameClock, ANewDayResetsTheDailyCountsOnce) {
    constexpr const char* kDaily[] = {"AdsBuffDailyCount",
                                      "AdsBuffAdsDailyCount",
                                      "RebirthDailyCount",
                                      "DailyFreeGemCount",
                                      "DailyPurchaseDungeonTicketCount",
                                      "DailyPurchaseRebirthCount"};
    game.Start();
    EXPECT_THAT(user().SealInventory(), ElementsAre(Seal{0, 1701000}, Seal{1, 1702000}, Seal{2, 1703000}));
    for (const char* key : kDaily) game.Set(key, "2");
    user().SetDungeonCount(3);
    user().EditEvent("piggybank_01")->IsOpened = false;
    user().EditSealInventory()[0].Index = 1701001;
    DailyMissionManager::Instance().CheckDailyMissionUp(kMissionDungeon);

    // The same day, and then a clock that was put back.
    for (const auto away : {1h, -48h}) {
        // Neither launch may count as a new day, so the counts stay at 2 and the login mission at
        // 1.
        game.Relaunch(away);
        game.Start();
        for (const char* key : kDaily) EXPECT_EQ(game.Get(key), "2") << key;
        EXPECT_EQ(Progress(kMissionLogIn), 1);
    }

    // The shifts add up to 1 - 48 + 96 = 49 hours, which is past the last login day again.
    game.Relaunch(96h);
    game.Start();
    for (const char* key : kDaily) EXPECT_EQ(game.Get(key), "0") << key;
    // The 10 tickets of a new day are added once to the 3 left, however many days have passed.
    EXPECT_EQ(user().DungeonCount(), 13);
    EXPECT_EQ(user().LastLogInDay(), FormatUtcDay(Now()));
    EXPECT_TRUE(user().FindEvent("piggybank_01")->IsOpened);
    EXPECT_TRUE(user().HasTempNoti("FreeGem"));
    EXPECT_EQ(Progress(kMissionDungeon), 0);
    // The missions are reset first and this login is counted afterwards; the other order would
    // leave 0.
    EXPECT_EQ(Progress(kMissionLogIn), 1);
    EXPECT_EQ(user().SealInventory()[0].Index, 1701001);
}

TEST_F(GameClock, TheOfflineRewardCountsAKillEveryTenSecondsFromFiveMinutesToSixHours) {
    game.Login();
    user().SetLastStage(40);
    game.Start();
    int kills = 0;
    // Removes the game's own listeners, so that an offer is only recorded here and opens no popup.
    OfflineRewardManager::Instance().rewardOffered.clear();
    OfflineRewardManager::Instance().rewardOffered.connect([&](int seconds, double gold, int offered) {
        kills = offered;
        EXPECT_EQ(seconds / 10, kills);
        EXPECT_EQ(gold, DataTableManager::Instance().StageTableDic[40].rewardgold * kills);
    });
    // 299 seconds fall short of the five minutes. 309 seconds give 30 kills, the rest being
    // dropped. 48 hours are cut to six, 21600 / 10 = 2160. A time in the future gives nothing.
    for (const auto& [away, expected] : {std::pair{299s, 0}, {300s, 30}, {309s, 30}, {48h, 2160}, {-1h, 0}}) {
        kills = 0;
        user().SetLastLogOutTime(FormatUtcTime(Now() - away));
        OfflineRewardManager::Instance().Init();
        EXPECT_EQ(kills, expected);
        // With nothing to offer the stamp moves to the present; while a reward is on offer the old
        // stamp remains.
        EXPECT_EQ(user().LastLogOutTime() == FormatUtcTime(Now()), expected == 0);
    }
}

// A wall's stage pays for time away what the stages beside it pay: no more than one stage's rise of the curve.
TEST_F(GameClock, AnHourAwayAtAWallPaysAboutWhatItPaysBesideIt) {
    game.Login();
    game.Start();
    double gold = 0;
    OfflineRewardManager::Instance().rewardOffered.clear();
    OfflineRewardManager::Instance().rewardOffered.connect([&](int, double offered, int) { gold = offered; });
    const auto awayAnHourAt = [&](int stage) {
        // The listener runs only when there is an offer, so without this an earlier amount could
        // pass for a new one.
        gold = 0;
        user().SetLastStage(stage);
        user().SetLastLogOutTime(FormatUtcTime(Now() - 1h));
        OfflineRewardManager::Instance().Init();
        return gold;
    };
    for (const int wall : {50, 75, 100}) {
        const double before = awayAnHourAt(wall - 1), at = awayAnHourAt(wall), after = awayAnHourAt(wall + 1);
        EXPECT_GT(before, 0) << wall;
        EXPECT_GE(at, before) << wall;
        EXPECT_LE(at, after) << wall;
        // The stages before and after the wall are two steps apart, and each step may raise the
        // pay by at most 30 percent: 1.3 * 1.3 = 1.69.
        EXPECT_LE(after, 1.3 * 1.3 * before) << wall;
    }
}

// Time held by a page or an overlay passes all the same, and a player who comes back a minute later was not away.
TEST_F(GameClock, AShortAbsenceAfterALongPauseIsNeitherPaidNorCountedAsPlay) {
    game.Login();
    user().SetLifeTimeRewardLastTime(0);
    // Leaves 330 seconds of play until the gift is ready.
    user().SetLifeTime(GameRule::LifeTimeRewardTimeSeconds - 330);
    game.Start();
    {
        TimeHold pause;
        pause.Set(true);
        // The 741 seconds held and the 74 away make 815. Counted together they would exceed both
        // the 300 seconds for an offline reward and the 330 for the gift, so the stamp must keep
        // moving during the hold.
        game.Wait(741);
    }
    const int played = user().LifeTime();
    game.Relaunch(74s);
    game.Start();
    EXPECT_THAT(game.Popups(), IsEmpty());
    EXPECT_EQ(user().LastLogOutTime(), FormatUtcTime(Now()));
    while (!game.Popups().empty()) game.Back();
    // The time away counts as play, and was what made the gift ready at once.
    EXPECT_EQ(user().LifeTime(), played);
    EXPECT_FALSE(game.Shown("CharacterNoti_PlayTimeReward"));
}

class NewPlayersClock : public GameClock {
protected:
    // Default driver options give a player who still has the tutorial ahead.
    NewPlayersClock() : GameClock(DriverOptions{}) {}
};

TEST_F(NewPlayersClock, KeepsTimeWhileTheFirstPageIsOpen) {
    game.Start();
    game.WaitFor([&] { return game.Shown("TutorialTalkPopup/Label_Talk"); }, 20, "the first page");
    const UtcTime opened = Now();
    const int played = user().LifeTime();
    game.Wait(600);
    // The page stops game time, yet the clock goes on and no play is counted.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(FormatUtcTime(Now()), FormatUtcTime(opened + 600s));
    EXPECT_EQ(user().LifeTime(), played);

    // Ten minutes on the page plus this one would earn a reward if the stamp had stood still. Only
    // the 300 seconds away further down earn one, worth 300 / 10 = 30 kills.
    game.Relaunch(60s);
    game.Start();
    EXPECT_THAT(game.Popups(), Not(Contains("OfflineRewardPopup")));
    game.Relaunch(300s);
    game.Start();
    EXPECT_THAT(game.Popups(), Contains("OfflineRewardPopup"));
    EXPECT_EQ(game.Text("Label_MonsterKillCount"), TextOf("offlinereward_killcount", 30));
}

TEST_F(GameClock, QuittingStampsTheTimeOnlyFromTheMainScene) {
    game.Start();
    game.Wait(10);
    const std::string left = FormatUtcTime(Now());
    // The first relaunch quits from the main scene and sets the stamp. The second quits before any
    // login and the third after a login without entering the main scene; neither may move it.
    for (const bool logsIn : {false, true, true}) {
        game.Relaunch(1h);
        if (logsIn) game.Login();
        game.Wait(1);
        EXPECT_EQ(LocalStore::Instance().GetString("LastLogOutTime", ""), left);
    }
}

class Rankings : public GameTest {};

TEST_F(Rankings, TheBestStageGoesToTheBoardOfTheRebirthCountOnceThePlayerHasAName) {
    // Each board covers five rebirth counts, so 4 is still on board 1 and 5 is on board 2. From 20
    // on there is no board, shown as 0.
    for (const auto& [rebirths, board] : {std::pair{0, 1}, {4, 1}, {5, 2}, {14, 3}, {19, 4}, {20, 0}, {500, 0}}) {
        EXPECT_EQ(BackendController::BoardOf(rebirths), board) << rebirths;
    }
    game.Login();
    user().SetRebirthCount(5);
    user().SetAchMaxStage(77);
    BackendController& backend = BackendController::Instance();
    std::vector<bool> ends;
    backend.rankingRefreshed.clear();
    backend.rankingRefreshed.connect([&](bool succeeded) { ends.push_back(succeeded); });
    const auto refresh = [&] {
        backend.SetRankingUpdateAndRankingRefresh(true);
        game.Wait(0.1);
    };
    refresh();
    // Without a name nothing is entered, but the refresh itself still counts as successful.
    EXPECT_THAT(backend.LeaderboardData[2], IsEmpty());

    BackendClient::Instance().SetDisplayName("Ana", [](const Reply<>&) {});
    // The name was given straight to the client, so the controller has to be told separately.
    backend.isNamed = true;
    refresh();
    // Ranks start at 0, and the score is the best stage.
    EXPECT_THAT(backend.LeaderboardData[2], ElementsAre(LeaderboardEntry{0, "Ana", 77}));
    EXPECT_EQ(backend.MyRankingData, backend.LeaderboardData);

    // One of the two requests fails at a time; either is enough to make the refresh report
    // failure.
    for (const std::string path : {api::kStatistic, api::kOwnRank}) {
        game.game().platform.requests.Intercept([&](const ApiRequest& request) {
            return request.path == path ? std::optional(RequestFault::NoConnection()) : std::nullopt;
        });
        refresh();
    }
    EXPECT_THAT(ends, ElementsAre(true, true, false, false));
}

class Advertisements : public GameTest {
protected:
    Sequence Watching() {
        const bool watched = co_await AdsManager::Instance().Watch();
        // Reached only once the watch has ended, so an empty list means that the card is still
        // open.
        results.push_back(watched);
    }
    void Watch() {
        MainScene::Instance().StartSequence(Watching());
        game.Wait(0.1);
    }

    std::vector<bool> results;
};

TEST_F(Advertisements, TheWatchEndsWhenTheCardClosesHoweverEarly) {
    game.Start();
    game.Wait(0.1);
    Watch();
    EXPECT_EQ(game.Text("Label_Countdown"), TextOf("adcard_countdown", 5));
    game.Wait(5);
    // The countdown running out does not end the watch; the player has to close the card.
    EXPECT_THAT(results, IsEmpty());
    game.Press("AdCard/Watched");
    game.Wait(0.1);
    Watch();
    // Going back at once, with the countdown still running, counts as watched too.
    game.Back();
    game.Wait(0.1);
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Advertisements, OneThatCannotBeShownPaysNothingAndIsLoadedAgain) {
    game.Start();
    game.Wait(0.1);
    Watch();
    game.Press("AdCard/ButtonClose");
    game.Wait(0.1);

    AdsClient::Instance().SetAvailable(false);
    // The first attempt uses up the advertisement already loaded, which fails to open; the second
    // finds none.
    for (const char* trouble : {"it fails to open", "none is loaded"}) {
        Watch();
        EXPECT_EQ(Toast(), TextOf("message_notreadytowatchads")) << trouble;
        game.Wait(3.1);
    }
    AdsClient::Instance().SetAvailable(true);
    // Advertisements are available again, but none has been loaded yet, so this attempt fails as
    // well. The next load follows within the 3.1 seconds below.
    Watch();
    EXPECT_THAT(results, ElementsAre(true, false, false, false));
    game.Wait(3.1);
    EXPECT_TRUE(AdsManager::isAdsLoaded);
}

TEST_F(Advertisements, OnceRemovedNoneIsLoadedAndEveryWatchCountsAtOnce) {
    game.Login();
    user().SetProductPurchaseList({{9004001, 1}});
    game.Start();
    EXPECT_TRUE(DailyMissionManager::CanClaim(kMissionBuffUse));
    // Started without the usual wait: the result must be there when the call returns, so the watch
    // may not pause even for a frame.
    MainScene::Instance().StartSequence(Watching());
    EXPECT_THAT(results, ElementsAre(true));
    game.Wait(1);
    EXPECT_FALSE(AdsManager::isAdsLoaded || game.Shown("AdCard"));
}

class DeveloperMode : public GameTest {};

TEST_F(DeveloperMode, OnlyADevelopersDeviceOpensTheLog) {
    game.Login();
    game.Press("Label_Version");
    EXPECT_FALSE(BackendController::Instance().isDevModeOn || game.Shown("LogConsole"));

    // Set after the login. The same press that did nothing before now unlocks the log button of
    // the main scene.
    BackendController::Instance().isDevUser = true;
    game.Press("Label_Version");
    game.Start();
    game.Press("ButtonLog");
    game.Wait(0.1);
    EXPECT_EQ(game.Text("LogLines"), LogBuffer::Instance().Lines().back().text);
}

}  // namespace
}  // namespace mirelo
