/*
 * Plays the main screen through the running game and checks what it shows: level buying, popups,
 * damage numbers, health bars and the notices over the battle. The tests of the fixture call Begin
 * first, which makes a known player and starts the game; then they press buttons or call the
 * scene's singletons, let time pass with game.Wait and read nodes back by name. Where a duration
 * matters, they look shortly before and shortly after its end. The price formula is checked on its
 * own, without a game.
 */
#include "battle/display/damage_number.h"
#include "battle/display/hpbar.h"
#include "battle/display/label_bonus_time.h"
#include "battle/display/notices.h"
#include "battle/display/talk_bubbles.h"
#include "battle/hero/character.h"
#include "battle/stage/game_manager.h"
#include "core/pooling_manager.h"
#include "data/data_table_manager.h"
#include "driver/players.h"
#include "engine/draw/view.h"
#include "engine/motion/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/screen.h"
#include "meta/goals/daily_mission_manager.h"
#include "platform/local_store.h"
#include "player/reward_manager.h"
#include "shell/kit/basics.h"
#include "shell/lobby/level_price.h"
#include "shell/lobby/lobby.h"
#include "shell/main_scene.h"
#include "shell/main_screen/measures.h"
#include "shell/popups/popup_manager.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(LevelPrice, FollowsThePolynomialInSinglePrecision) {
    int level = 0;
    for (const double price : {1, 2, 4, 8, 16, 31, 57}) {
        // The second argument is simply added: raising it from 1 to 10 raises each price by 9.
        EXPECT_EQ(LevelPrice(++level, 1), price);
        EXPECT_EQ(LevelPrice(level, 10), price + 9);
    }
    // The polynomial at level 1000 gives 41,417,624,251 exactly. Single-precision numbers of this
    // size lie 4096 apart, and the nearest is 41,417,625,600, which is 1349 more. A calculation in
    // double precision would fail here.
    constexpr double kExact = (1e12 - 6e9 + 23e6 - 18e3 + 24) / 24;
    EXPECT_EQ(LevelPrice(1000, 1) - kExact, 1349);
}

class MainScreen : public GameTest {
protected:
    // A player who is past every tutorial, with no gold.
    void Begin(const std::vector<std::pair<std::string, int>>& properties = {}) {
        game.Login();
        BecomePlayer("middle");
        // BecomePlayer brings its own amounts, so the gold is cleared after it. The properties
        // follow last, and all before Start, so that the screen opens with them.
        user().SetGold(0);
        for (const auto& [key, value] : properties) game.Set(key, std::to_string(value));
        game.Start();
    }

    static MainScene& main() { return MainScene::Instance(); }
    static const DataTables& tables() { return DataTableManager::Instance(); }
    static double Price(int level) {
        return LevelPrice(level, tables().CharacterLevelTableDic[kHeroLevelRowIndex].basecostgold);
    }
};

TEST_F(MainScreen, OnePressBuysEveryLevelThatTheGoldCovers) {
    // The best level of 3 lies under the 4 that the press will reach, so the record has to rise
    // too.
    Begin({{"CharacterLevel", 1}, {"AchMaxCharacterLevel", 3}});
    const Button& button = *main().Lobby->Button_LevelUp;
    EXPECT_FALSE(button.interactable);
    // Pays exactly for the steps from 1 to 4 and leaves 1 gold, which the label must show.
    RewardManager::Instance().GetGold(Price(1) + Price(2) + Price(3) + 1);
    EXPECT_TRUE(button.interactable);

    Character& hero = *GameManager::Instance().character;
    const double damageBefore = hero.StatValue(Stat::damage);
    game.Press("Button_LevelUp");
    EXPECT_EQ(user().CharacterLevel(), 4);
    EXPECT_GT(hero.StatValue(Stat::damage), damageBefore);
    EXPECT_EQ(game.FindAll("LevelUpEffect").size(), 1u);
    EXPECT_EQ(user().AchMaxCharacterLevel(), 4);
    // The mission counts the levels gained, not the presses, while the effect above appears just
    // once.
    EXPECT_EQ(DailyMissionManager::DailyMissionTypeToCurValue(tables().DailyMissionTableDic[kMissionLevelUp].type), 3);
    EXPECT_EQ(game.Text("Label_Gold"), "1");
    EXPECT_EQ(game.Text("Lobby/Label_Level"), TextOf("lobby_level", 4));
    EXPECT_EQ(game.Text("Lobby/Label_CostGold"), Format("{0}", Price(4)));
    EXPECT_FALSE(button.interactable);
}

TEST_F(MainScreen, LevellingStopsAtTheTopWithGoldLeft) {
    const int top = tables().CharacterTableDic[kHeroIndex].maxlevel;
    Begin({{"CharacterLevel", top - 2}});
    // Enough for far more than the two levels left. Both cost less than the price at the top, so
    // over 8 of the 10 prices remain, well above the 7 checked.
    RewardManager::Instance().GetGold(10 * Price(top));
    game.Press("Button_LevelUp");
    EXPECT_EQ(user().CharacterLevel(), top);
    EXPECT_GT(user().Gold(), 7 * Price(top));
    EXPECT_EQ(game.Text("Lobby/Label_CostGold"), TextOf("lobby_level_max"));
    EXPECT_FALSE(main().Lobby->Button_LevelUp->interactable);
}

TEST_F(MainScreen, TheRebirthHintWaitsForTheStageAfterTheCondition) {
    const int condition = tables().RebirthTableDic[1].conditionstage;
    const struct {
        int grade, stage;
        bool shown;
    } cases[] = {{0, condition, false}, {0, condition + 1, true}, {GameRule::RebirthMaxGrade, 1700, false}};
    for (const auto& [grade, stage, shown] : cases) {
        Begin({{"RebirthMaxGrade", grade}, {"LastStage", stage}});
        EXPECT_EQ(game.Shown("RebirthHelper"), shown) << "grade " << grade << ", stage " << stage;
        // Begin logs in anew, so each case needs a fresh launch.
        game.Relaunch();
    }
}

TEST_F(MainScreen, AWaitingRebirthRewardTakesTheQuestsPlace) {
    Begin();
    EXPECT_FALSE(game.Shown("RebirthRewardSlot"));
    user().SetRebirthRewardClaimable(1);
    main().Lobby->UpdateRebirthRewardSlot();
    EXPECT_FALSE(game.Shown("QuestRewardSlot"));
    EXPECT_THAT(game.Text("Label_RebirthRewardDescription"),
                testing::HasSubstr(TextOf("Rebirth/" + tables().RebirthTableDic[user().RebirthMaxGrade()].name)));
}

TEST_F(MainScreen, TheBackKeyClosesTheNewestPopupAndThenOffersToLeave) {
    Begin();
    game.Press("StageInfoButton");
    PopupManager::Instance().Show_ExitPopup();
    // The list has the newest popup first. Showing one that is already open moves it to the front
    // instead of adding a second.
    EXPECT_THAT(game.Popups(), ElementsAre("ExitPopup", "StageInfoPopup"));
    PopupManager::Instance().Show_StageInfoPopup();
    EXPECT_THAT(game.Popups(), ElementsAre("StageInfoPopup", "ExitPopup")) << "opened again, it stands there once";

    game.Back();
    EXPECT_THAT(game.Popups(), ElementsAre("ExitPopup"));
    game.Back();
    EXPECT_THAT(game.Popups(), IsEmpty());
    // With nothing left to close, the key asks whether to leave.
    game.Back();
    EXPECT_THAT(game.Popups(), ElementsAre("ExitPopup"));
}

TEST_F(MainScreen, TheStageAndBuffPopupsStayShutWhileADungeonHoldsTheField) {
    Begin();
    GameManager::Instance().SetNormalDefeatedAndSpeedDungeonInit(1);
    game.Wait(2);
    // Calls the manager directly, so the refusal is checked there and does not depend on a button
    // being out of reach.
    PopupManager::Instance().Show_StageInfoPopup();
    PopupManager::Instance().Show_AdsBuffPopup();
    EXPECT_THAT(game.Popups(), IsEmpty());
}

TEST_F(MainScreen, TheWaitOverlayHoldsTimeAndInputUntilTheFirstRelease) {
    Begin();
    main().ShowServerLoading(true);
    // Shown twice but released once below: the overlay does not count its calls, and one release
    // must be enough.
    main().ShowServerLoading(true);
    game.Wait(0.02);
    const Microseconds heldAt = Time::Now(Clock::Game);
    game.Back();
    game.Wait(1);
    EXPECT_EQ(Time::Now(Clock::Game), heldAt);
    EXPECT_THAT(game.Popups(), IsEmpty());
    // Null means that no press gets through to the button while the overlay is up.
    EXPECT_EQ(game.Reach(game.Require("StageInfoButton")), nullptr);

    main().ShowServerLoading(false);
    game.Back();
    EXPECT_GT(Time::Now(Clock::Game), heldAt);
    EXPECT_THAT(game.Popups(), ElementsAre("ExitPopup"));
}

TEST_F(MainScreen, TheComboShowsFromTwoButNotOverABoss) {
    Begin();
    const auto shownAt = [&](int count) {
        GameManager::Instance().comboCount = count;
        main().UpdateComboCount();
        return main().Combo->IsActive();
    };
    EXPECT_TRUE(shownAt(2));
    EXPECT_EQ(game.Text("Label_ComboBuff"), TextOf("combobuff", "1.05"));
    EXPECT_FALSE(shownAt(1));
    // The boss display alone keeps the combo hidden, although 3 would be enough to show it.
    main().BossUI->SetActive(true);
    EXPECT_FALSE(shownAt(3));
}

TEST_F(MainScreen, TheBuffButtonCountsDownAndThenHasItsNameAgain) {
    Begin({{"AdsBuffTime", 2}});
    const Label& caption = *game.Require("Button_Buff").GetInChildren<Label>();
    // After 1.2 of the 2 seconds the caption still shows one second, not zero.
    game.Wait(1.2);
    EXPECT_EQ(caption.Text(), "00:00:01");
    game.Wait(1);
    EXPECT_EQ(caption.Text(), TextOf("lobby_buff"));
}

TEST_F(MainScreen, AFailedSaveIsToldInRed) {
    Begin();
    // Emits the store's signal by hand, in place of a write that really fails.
    LocalStore::Instance().writeFailed.emit();
    EXPECT_EQ(Toast(), TextOf("message_storewritefailed"));
}

TEST_F(MainScreen, StageInfoShowsTheRowOfTheCurrentStage) {
    Begin({{"LastStage", 900}});
    const StageTableData& row = tables().StageTableDic[900];
    game.Press("StageInfoButton");
    EXPECT_EQ(game.Text("StageInfoPopup/Label_Stage"), "900");
    EXPECT_EQ(game.Text("Label_Dodge"), Format("{0:p2}", row.dodgeadd));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(game.Text(Format("Label_Reduce{0}", i)), Format("{0:p2}", row.attributereduce[i]));
        EXPECT_EQ(game.Text(Format("Label_Penetration{0}", i)), Format("{0:p2}", row.attributepenetrate[i]));
    }
}

TEST_F(MainScreen, NumbersOfOneSwingStackAppearInTurnAndGoBackToTheirPool) {
    Begin();
    Node& target = main().MainCamera->node().AddChild();
    target.position = {5, 0, 0};
    const auto show = [&](DamageNumber::Kind kind, double amount, float height) {
        DamageNumber::Show(kind, target, amount, {0, 1, 0}, height);
        // The new number is the last child. The handle turns false once its node has gone back to
        // the pool, so the test can go on asking about it.
        return Handle<Node>(main().Damage->Children().back());
    };
    const Handle<Node> heal = show(DamageNumber::Kind::Heal, 1234.6, 0);
    const Handle<Node> late = show(DamageNumber::Kind::Skill, 999.4, 0.9f);
    EXPECT_EQ(heal->Get<Label>()->Text(), "+1,235");
    EXPECT_EQ(late->Get<Label>()->Text(), "999");
    // The target's 0, the offset's 1 and the number's own height of 0.9.
    EXPECT_NEAR(late->WorldPosition().y, 1.9, 1e-6);
    EXPECT_EQ(heal->opacity, 1);
    // The height also delays the number, by about 0.1 seconds at 0.9. Both live for half a second,
    // so the first is gone at 0.5 and the late one at 0.6.
    game.Wait(0.08);
    EXPECT_EQ(late->opacity, 0);
    game.Wait(0.02);
    EXPECT_EQ(late->opacity, 1);
    game.Wait(0.4);
    EXPECT_FALSE(heal);
    EXPECT_TRUE(late);
    game.Wait(0.1);
    EXPECT_FALSE(late);
}

TEST_F(MainScreen, NumbersAimedAtOnePlaceNeverCoverEachOther) {
    Begin();
    Node& target = main().MainCamera->node().AddChild();
    target.position = {5, 0, 0};
    // Twelve numbers at one place, but there are only five steps of 0.3 to stand on. Older ones
    // give way by having their label disabled, and the newest must stay visible.
    for (int i = 0; i < 12; ++i) DamageNumber::Show(DamageNumber::Kind::Skill, target, i, {});
    std::vector<double> heights;
    for (const Node* number : main().Damage->Children()) {
        if (number->Get<Label>()->IsEnabled()) heights.push_back(number->position.y);
    }
    std::ranges::sort(heights);
    EXPECT_THAT(heights, testing::Pointwise(testing::DoubleNear(1e-6), {0.0, 0.3, 0.6, 0.9, 1.2}));
    EXPECT_TRUE(main().Damage->Children().back()->Get<Label>()->IsEnabled());
}

TEST_F(MainScreen, TheBonusLabelHidesHalfASecondAfterItsLastShowing) {
    Begin();
    Node& label = Instantiate<Label_BonusTime>(*main().targetRectTr).node();
    game.Wait(0.3);
    // Hiding and showing it again must restart the countdown. At the first check 0.76 seconds have
    // passed since the first showing, but only 0.46 since the second.
    label.SetActive(false);
    label.SetActive(true);
    game.Wait(0.46);
    EXPECT_TRUE(label.IsActive());
    game.Wait(0.06);
    EXPECT_FALSE(label.IsActive());
}

TEST_F(MainScreen, AHealthBarKeepsOverItsTargetAndOutlivesIt) {
    Begin();
    Node& target = main().MainCamera->node().AddChild();
    target.position = {3, 1, 0};
    Hpbar& bar = PoolingManager::Instance().Pool_Hpbar_Monster->GetObject<Hpbar>(*main().HpbarMonster);
    bar.TargetObject = target;
    game.Wait(0.2);
    const Vec2 place = bar.node().CanvasPosition();
    const Vec2 wanted = target.CanvasPosition() + bar.Offset;
    EXPECT_NEAR(place.x, wanted.x, 0.01);
    EXPECT_NEAR(place.y, wanted.y, 0.01);

    // With its target gone, the bar stays where it last stood while its gauge runs out.
    target.Destroy();
    bar.HpGauge->fillAmount = 0;
    game.Wait(0.04);
    EXPECT_EQ(bar.node().CanvasPosition(), place);
    // The trailing gauge closes a tenth of the distance per frame of 0.02 seconds: two frames take
    // it from 1 to 0.9 and then 0.81.
    EXPECT_NEAR(bar.FollowingGauge->fillAmount, 0.81, 1e-5);
}

// A tall boss walks in at the height of the round buttons: his bar must not pass under them, nor show beyond them.
TEST_F(MainScreen, AHealthBarWaitsUntilItIsClearOfTheSideButtons) {
    Begin();
    const auto shown = [](const Node& wanted) {
        bool found = false;
        // Asks the view what is drawn, as a node may be active and still not be shown.
        View::ForEachShown([&](Node& node) { found |= &node == &wanted; });
        return found;
    };
    Node& target = main().MainCamera->node().AddChild();
    Hpbar& bar = PoolingManager::Instance().Pool_Hpbar_Monster->GetObject<Hpbar>(*main().HpbarMonster);
    bar.TargetObject = target;
    const Rect piggy = main().Lobby->Button_PiggyBank->node().CanvasRect();
    for (const float x : {piggy.Centre().x, piggy.min.x - 100, kCanvasWidth + 300.f}) {
        // Takes off the bar's offset, so that the bar and not its target lands at x: on the
        // button, 100 short of it, and 300 beyond the edge of the canvas.
        target.SetCanvasPosition(Vec2(x, piggy.Centre().y) - bar.Offset);
        game.Wait(0.04);
        EXPECT_FALSE(shown(bar.node())) << x;
    }
    // Clear of them, it fades in.
    target.SetCanvasPosition(Vec2(kCanvasWidth / 2.f, piggy.Centre().y) - bar.Offset);
    for (int frame = 0; frame < 6; ++frame) shown(bar.node()), game.Wait(0.02);
    EXPECT_TRUE(shown(bar.node()));
    target.SetCanvasPosition(Vec2(kCanvasWidth / 2.f, piggy.max.y + 200) - bar.Offset);
    game.Wait(0.04);
    EXPECT_TRUE(shown(bar.node()));
}

// What the gallery reports: a shown text squeezed below the least size, and no other.
TEST_F(MainScreen, TheDriverNamesTheTextsThatShrankTooFar) {
    Begin();
    // The ordinary screen has to be free of such texts, or the single entry expected below would
    // prove nothing.
    EXPECT_THAT(game.SmallTexts(34), testing::IsEmpty());
    Node& squeezed = kit::Line().Size(120, 60).Into(*main().targetRectTr);
    squeezed.Get<Label>()->SetText("A name far too long for its room");
    Node& roomy = kit::Line().Size(1000, 60).Into(*main().targetRectTr);
    roomy.Get<Label>()->SetText("Short");
    const std::vector<std::string> small = game.SmallTexts(34);
    ASSERT_EQ(small.size(), 1u);
    EXPECT_THAT(small[0], testing::EndsWith(": A name far too long for its room"));
}

TEST_F(MainScreen, OnlyAForcedTalkReplacesTheBubble) {
    Begin();
    // The first flag forces the talk, the second picks the bubble: false for the tip, true for the
    // character's own. The second call is not forced, so the tip stays.
    main().ShowCharacterTalk("Talk/talk_short_1", true, false);
    main().ShowCharacterTalk("Talk/talk_short_2", false, true);
    EXPECT_EQ(game.Text("Label_Tip"), TextOf("Talk/talk_short_1"));
    main().ShowCharacterTalk("Talk/talk_short_3", true, true);
    EXPECT_EQ(game.Text("_CharacterTalkBubble/Label_Talk"), TextOf("Talk/talk_short_3"));
    EXPECT_FALSE(game.Shown("Label_Tip"));
}

TEST_F(MainScreen, ThePowerNoticeShowsTheChangeForASecond) {
    Begin();
    // The new power comes first and the old one second, so the change is 250 upwards.
    main().ShowPowerDeltaNoti(1250, 1000);
    EXPECT_EQ(game.Text("PowerDeltaNoti/Label_Power"), TextOf("poweramount", 1250));
    EXPECT_EQ(game.Text("PowerDeltaNoti/Label_Delta"), "250");
    EXPECT_TRUE(game.Shown("Image_Increase"));
    EXPECT_FALSE(game.Shown("Image_Decrease"));
    game.Wait(1.02);
    EXPECT_FALSE(game.Shown("PowerDeltaNoti/Label_Delta"));
}

// Over the battle it stands on the verge over the skill bar; over a popup, just under the resource bar, clear of the
// counters that the popup may be spending.
TEST_F(MainScreen, ThePowerNoticeStaysOutOfAPopupsWay) {
    Begin();
    const auto place = [&] {
        // Shows the notice anew for each measurement, since its place depends on whether a popup
        // is open at that moment.
        main().ShowPowerDeltaNoti(1250, 1000);
        return game.Require("PowerDeltaNoti/Label_Power").CanvasRect();
    };
    const Rect safe = Screen::Instance().SafeArea();
    EXPECT_GT(place().min.y, safe.max.y - kDockHeight - 200);
    PopupManager::Instance().Show_SettingPopup();
    game.Wait(0.3);
    const Rect top = place();
    EXPECT_GE(top.min.y, safe.min.y + kResourceBarHeight);
    EXPECT_LE(top.max.y, safe.min.y + 2 * kResourceBarHeight);
    for (const char* counter : {"Label_Gold", "Label_Gem"}) {
        EXPECT_TRUE(top.Intersect(game.Require(counter).CanvasRect()).Empty()) << counter;
    }
    game.Back();
    game.Wait(0.3);
    EXPECT_GT(place().min.y, safe.max.y - kDockHeight - 200);
}

// Both stand on the verge over the skill bar: one at a time, and a level up's power goes before a skill's name.
TEST_F(MainScreen, ThePowerNoticeAndASkillsNameNeverOverlap) {
    Begin();
    main().ShowSkillActiveSplash(7003004);
    EXPECT_TRUE(game.Shown("_SkillActiveSplash/Label_Name"));
    // The power notice takes the place of the skill's name at once. A skill that starts while it
    // stands is not announced, and only after its second has passed does a name show again.
    main().ShowPowerDeltaNoti(1250, 1000);
    EXPECT_FALSE(game.Shown("_SkillActiveSplash/Label_Name"));
    main().ShowSkillActiveSplash(7003004);
    EXPECT_FALSE(game.Shown("_SkillActiveSplash/Label_Name"));
    game.Wait(1.02);
    main().ShowSkillActiveSplash(7003004);
    EXPECT_TRUE(game.Shown("_SkillActiveSplash/Label_Name"));
}

}  // namespace
}  // namespace mirelo
