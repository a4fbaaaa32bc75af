/*
 * Plays the achievement and daily mission screens as a player would: a test sets counters and
 * claims, starts the game, presses buttons and compares stones, gems, labels and dots with what it
 * expects. The fixture logs in and loads a prepared player, and its helpers rewrite that player
 * before game.Start(), so the lobby opens on a known state. Rewards are mostly read from the data
 * tables, so those expectations follow a change of the data.
 */
#include "core/localization_manager.h"
#include "data/data_table_manager.h"
#include "driver/players.h"
#include "engine/ui/label.h"
#include "meta/goals/achievement_manager.h"
#include "meta/goals/daily_mission_manager.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Goals : public GameTest {
protected:
    Goals() {
        game.Login();
        BecomePlayer("middle");
    }

    static const DataTables& tables() { return DataTableManager::Instance(); }

    // Completes every series of achievements but that of the draws, which the fight does not move.
    static constexpr int kDraws = AchievementSeriesBase(7);
    // A level is the number of targets already claimed, so base + level is the row of the next
    // one: with 3 claims, kDraws + 3 is still to come. The loop gives each lower series its last
    // level, which leaves only the draws to claim.
    static void LeaveOnlyDraws(int claims, int draws) {
        user().SetAchievementLevel({{kDraws, claims}});
        for (int base = AchievementSeriesBase(0); base < kDraws; base += 1000) {
            const int levels = AchievementManager::AchievementTypeToMaxLevel(tables().AchievementTableDic[base].type);
            user().EditAchievementLevel().push_back({base, levels});
        }
        user().SetGachaCount(draws);
    }

    static void FinishMissions(bool claimed) {
        // Rewrites the missions that the player already has and adds none. The progress is set
        // exactly to the row's target, so the flag alone decides whether a reward is still open.
        for (DailyMission& mission : user().EditDailyMission()) {
            mission = {mission.Index, tables().DailyMissionTableDic[mission.Index].parameter, claimed};
        }
    }
};

TEST_F(Goals, ClaimAllTakesEveryTargetThatACounterCovers) {
    const auto& rows = tables().AchievementTableDic;
    // The counter stands exactly on the fourth target, so four claims are open: one is taken by
    // hand below and three by the claim-all button.
    LeaveOnlyDraws(0, rows[kDraws + 3].parameter0);
    game.Start();
    const int stones = user().Stone();
    EXPECT_TRUE(game.Shown("LobbyNoti_Achievement"));

    game.Press("Button_Achievement");
    game.Press("AchievementPopup/Button_Claim");
    EXPECT_EQ(user().Stone(), stones + rows[kDraws].rewardstone);
    game.Back();

    game.Press("Button_ClaimAll");
    const int rest = rows[kDraws + 1].rewardstone + rows[kDraws + 2].rewardstone + rows[kDraws + 3].rewardstone;
    // Popups are listed from the topmost down. Three claims must give one popup with their sum,
    // not one popup each.
    EXPECT_THAT(game.Popups(), ElementsAre("RewardPopup", "AchievementPopup"));
    EXPECT_EQ(game.Text("RewardPopup/Label_Amount"), Format("x{0}", rest));
    EXPECT_EQ(user().Stone(), stones + rows[kDraws].rewardstone + rest);
    EXPECT_FALSE(game.Shown("LobbyNoti_Achievement"));
    game.Back();

    game.Press("Button_ClaimAll");
    EXPECT_EQ(Toast(), TextOf("message_nomorereward"));
}

TEST_F(Goals, ASeriesEndsAtItsLastLevel) {
    // One claim is left of 400, and the counter covers whatever target an int can hold, so only
    // the end of the series can stop the button.
    LeaveOnlyDraws(399, std::numeric_limits<int>::max());
    game.Start();
    game.Press("Button_Achievement");
    game.Press("Button_ClaimAll");
    EXPECT_EQ(FindByIndex(user().AchievementLevel(), kDraws)->Level, 400);
    EXPECT_EQ(game.Text("AchievmentSlot[7]/Label_Name"), TextOf("achievement_allcomplete"));
    EXPECT_FALSE(game.Shown("AchievementPopup/Button_Claim"));
    EXPECT_FALSE(game.Shown("LobbyNoti_Achievement"));
}

// The progress is written "{0}/{1}" with plain figures, and the name above it writes its target the same way.
TEST_F(Goals, ANameWritesItsTargetAsItsProgressDoesInEveryLanguage) {
    constexpr int kKills = AchievementSeriesBase(4);
    user().SetAchievementLevel({{kKills, 262}});
    // With 262 claims, this row is the next target. The 8400 kills set below stay under it, so the
    // slot still shows a four-digit target.
    ASSERT_EQ(tables().AchievementTableDic[kKills + 262].parameter0, 8800);
    user().SetAchMonsterKillCount(8400);
    game.Start();
    bool sawThousands = false;
    for (const char* language : {"English", "Korean", "Japanese", "Chinese (Traditional)"}) {
        LocalizationManager::SetLanguageChange(language);
        // The popup is opened anew for each language, so its texts are read after the change.
        game.Press("Button_Achievement");
        const std::vector<Node*> names = game.FindAll("AchievmentSlot/Label_Name");
        const std::vector<Node*> progresses = game.FindAll("AchievmentSlot/Label_Progress");
        ASSERT_EQ(names.size(), progresses.size());
        for (size_t i = 0; i < names.size(); ++i) {
            const std::string name = names[i]->Get<Label>()->Text(), progress = progresses[i]->Get<Label>()->Text();
            const size_t slash = progress.find('/');
            if (slash == std::string::npos) continue;
            const std::string target = progress.substr(slash + 1);
            // "8800" has four characters. Without such a target the test could pass even if names
            // were written with separators, since "8,800" differs from "8800" only from a thousand
            // up.
            sawThousands |= target.size() > 3;
            EXPECT_THAT(name, HasSubstr(target)) << language << ": " << name << " over " << progress;
        }
        game.Back();
    }
    LocalizationManager::SetLanguageChange("English");
    EXPECT_TRUE(sawThousands);
}

TEST_F(Goals, AMissionStopsAtItsTargetAndPaysOnce) {
    game.Start();
    // The start already counts the login, so this second call would give "2/1" if progress ran
    // past its target.
    DailyMissionManager::Instance().CheckDailyMissionUp(kMissionLogIn);
    const int gems = user().Gem();
    EXPECT_TRUE(game.Shown("LobbyNoti_DailyMission"));
    game.Press("Button_DailyMission");
    EXPECT_EQ(game.Text("DailyMissionSlot/Label_Progress"), "1/1");

    game.Press("DailyMissionSlot/Button_Claim");
    game.Back();
    EXPECT_TRUE(game.Shown("DailyMissionSlot/Claimed"));
    EXPECT_FALSE(game.Shown("LobbyNoti_DailyMission"));
    game.Press("Button_ClaimAll");
    EXPECT_EQ(Toast(), TextOf("message_nomorereward"));
    // The gems were read before both presses, so a second payment by the claim-all button would
    // show here.
    EXPECT_EQ(user().Gem(), gems + tables().DailyMissionTableDic[kMissionLogIn].rewardgem);
}

TEST_F(Goals, ClaimingAllSixPaysTheAllClearAndTheNextDayBeginsAnew) {
    FinishMissions(false);
    game.Start();
    int expected = user().Gem() + GameRule::DailyMissionAllClearRewardGem;
    for (const auto& row : tables().DailyMissionTable.dataArray) expected += row.rewardgem;
    game.Press("Button_DailyMission");
    // Counts claimed missions, not finished ones: all six have reached their targets and the label
    // still starts at zero.
    EXPECT_EQ(game.Text("Label_AllClearProgress"), "0/6");
    game.Press("Button_ClaimAll");
    EXPECT_EQ(user().Gem(), expected);
    EXPECT_TRUE(user().DailyMissionCleared());

    game.Relaunch(std::chrono::days(1));
    game.Start();
    EXPECT_FALSE(user().DailyMissionCleared());
    EXPECT_EQ(DailyMissionManager::ClaimedCount(), 0);
    // The new day's start has already completed the login mission, while the dungeon mission,
    // finished yesterday, is back below its target.
    EXPECT_TRUE(DailyMissionManager::CanClaim(kMissionLogIn));
    EXPECT_FALSE(DailyMissionManager::CanClaim(kMissionDungeon));
}

TEST_F(Goals, TheAllClearAloneIsShownAsAReward) {
    FinishMissions(true);
    game.Start();
    game.Press("Button_DailyMission");
    for (const char* button : {"Button_ClaimAll", "Button_AllClearClaim"}) {
        const int gems = user().Gem();
        game.Press(button);
        EXPECT_EQ(game.Text("RewardPopup/Label_Amount"), "x150");
        EXPECT_EQ(Toast(), "");
        EXPECT_EQ(user().Gem(), gems + 150);

        // The first step back closes the reward and the second the mission popup. The all-clear is
        // then reopened, so the second button meets the same state as the first.
        game.Back();
        game.Back();
        user().SetDailyMissionCleared(false);
        game.Press("Button_DailyMission");
    }
}

}  // namespace
}  // namespace mirelo
