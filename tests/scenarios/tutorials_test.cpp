/*
 * These scenarios play the tutorials as a player would, reading pages and pressing where the
 * finger points, and record both for comparison. A tutorial falls due through a key, a cleared
 * stage or the start of the game, and the list of cleared tutorials decides which are still to
 * come. The fixture's helpers follow from that: Forget makes a tutorial unseen, Due or Clear
 * brings it on, AwaitCue waits for it and Obey carries it out. Later fixtures add a chest opened
 * too early and a game left at an awkward moment.
 */
#include "battle/monsters/monster.h"
#include "battle/stage/game_manager.h"
#include "engine/ui/button.h"
#include "meta/guidance/tutorial_manager.h"
#include "meta/guidance/tutorial_table.h"
#include "shell/main_scene.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class TutorialTest : public GameTest {
protected:
    // Goes no further than the login, so that each test can shape the player before it starts the
    // game.
    TutorialTest() : GameTest(DriverOptions{}) { game.Login(); }

    static void Due(std::string_view key) { TutorialManager::Instance().TutorialChecker(key); }
    // Takes the keys off the cleared list, so that the game treats these tutorials as not yet
    // seen.
    static void Forget(std::initializer_list<std::string_view> keys) {
        for (const std::string_view key : keys) std::erase(user().EditClearTutorial(), key);
    }
    // The spirit awakening tutorial needs a spirit to be owned before its button can appear.
    static void SummonWolf() { user().SetSpiritInventory({{.Index = 0, .Level = 1}}); }

    // Names the node that the tutorial wants pressed. An empty string means that nothing is asked
    // for at the moment.
    std::string Cue() const { return game.TutorialCue() ? std::string(PlainName(*game.TutorialCue())) : ""; }
    void AwaitCue() {
        game.WaitFor([&] { return game.TutorialCue() != nullptr; }, 20, "a page or a finger");
    }

    // Does as it is told until nothing has been asked for three seconds.
    void Obey() {
        // A turn lasts 0.1 seconds, so 30 quiet ones in a row are the three seconds. Any step
        // followed sets the count back to 0, and the limit of 3000 turns ends a tutorial that
        // never finishes.
        for (int quiet = 0, turns = 0; quiet < 30; ++turns) {
            ASSERT_LT(turns, 3000) << "stuck at " << Cue();
            // A page and a finger must never be on the screen together, nor two of either.
            ASSERT_LE(game.FindAll("TutorialTalkPopup").size() + game.FindAll("FocusFinger").size(), 1u);
            if (game.Shown("TutorialTalkPopup/Label_Talk")) {
                EXPECT_EQ(Time::Scale(), 0);
                // Noted at each turn, before the page is followed. A page that survived its press
                // would be listed twice and fail the comparison.
                pages.push_back(game.Text("TutorialTalkPopup/Label_Talk"));
            } else if (game.TutorialCue()) {
                pointedAt.push_back(Cue());
            }
            quiet = game.FollowTutorial() ? 0 : quiet + 1;
            game.Wait(0.1);
        }
    }

    // Follows what is asked until that many pages have shown, for a new player whom a finger on a button that he
    // cannot afford yet would keep busy for ever.
    void ReadPages(size_t count) {
        // Stops by the number of pages and not by quiet. Pages from earlier calls count too, so
        // ReadPages(6) after three pages reads three more.
        for (int turns = 0; pages.size() < count; ++turns) {
            ASSERT_LT(turns, 600) << "stuck at " << Cue();
            if (game.Shown("TutorialTalkPopup/Label_Talk")) pages.push_back(game.Text("TutorialTalkPopup/Label_Talk"));
            game.FollowTutorial();
            game.Wait(0.1);
        }
    }

    static std::vector<std::string> PagesOf(std::initializer_list<std::pair<const char*, int>> tutorials) {
        std::vector<std::string> texts;
        for (const auto& [name, count] : tutorials) {
            for (int page = 1; page <= count; ++page) {
                // Pages are numbered from 1: {"boss", 2} gives the texts of tutorial_boss_1 and
                // tutorial_boss_2.
                texts.push_back(TextOf(Format("Tutorial/tutorial_{0}_{1}", name, page)));
            }
        }
        return texts;
    }

    // The real stage change, with a hero who fells everything at once.
    void WinUntilStage(int stage) {
        GameManager& field = GameManager::Instance();
        // The condition also does the fighting: at each poll it strikes the monster at the front
        // with damage far beyond any health. It stops once the stage is reached, so the next
        // stage's monsters are left alone.
        const auto smite = [&] {
            if (field.stage < stage && !field.monsterList.empty()) {
                field.monsterList.front()->SetDamaged(1e300, 1, 0, 1000, false, 0);
            }
            return field.stage >= stage;
        };
        game.WaitFor(smite, 600, "the stage");
    }
    // Jumps straight to the stage and then wins it for real, since the change of stage is what the
    // game reacts to. Clear(50) on stage 7 sets 50 and fights until 51. A field that is already
    // further on is not set back.
    void Clear(int stage) {
        GameManager::Instance().stage = std::max(GameManager::Instance().stage, stage);
        WinUntilStage(stage + 1);
    }

    // Both lists grow over the whole test, across several calls of Obey, unless the test clears
    // them.
    std::vector<std::string> pages, pointedAt;
};

TEST_F(TutorialTest, ANewPlayerIsLedThroughAllSeventeenByFingersAndPagesAlone) {
    game.Start();
    // An ASSERT inside Obey leaves only Obey, so without the check for a fatal failure a stuck
    // tutorial would keep this loop running for ever.
    while (user().Quest() < 2 && !HasFatalFailure()) {
        AwaitCue();
        Obey();
    }
    EXPECT_GT(user().CharacterLevel(), 1);
    // Skips the quests in between, as the remaining tutorials hang on the stages cleared below.
    // The wolf is there for the last of them.
    user().SetQuest(5);
    SummonWolf();
    for (const int stage : {5, 6, 12, 20, 30, 40, 50, 60, 85, 100, 135, 145, 175}) {
        Clear(stage);
        Obey();
    }

    // One comparison for the whole run: a page that is missing, repeated or out of turn makes it
    // fail.
    EXPECT_EQ(pages, PagesOf({{"start", 3},
                              {"levelup", 3},
                              {"boss", 2},
                              {"item", 3},
                              {"skill", 3},
                              {"adsbuff", 3},
                              {"book", 3},
                              {"pet", 4},
                              {"mission", 3},
                              {"awakening", 4},
                              {"dungeon", 4},
                              {"ability", 4},
                              {"marble", 6},
                              {"rebirth", 5},
                              {"piggybank", 4},
                              {"seal", 4},
                              {"spiritawakening", 5}}));
    EXPECT_EQ(user().ClearTutorial().size(), 17u);
    EXPECT_EQ(user().SkillInventory().size(), 1u);
    EXPECT_THAT(pointedAt, Contains("Button_Achievement"));
    EXPECT_THAT(game.Popups(), ElementsAre("SpiritAwakeningPopup", "PetPopup"));
    EXPECT_EQ(Time::Scale(), 1);

    // With the whole set recorded, a new start must stay silent.
    game.Relaunch();
    game.Start();
    game.Wait(3);
    EXPECT_EQ(Cue(), "");
}

TEST_F(TutorialTest, ThoseThatFallDueUnattendedAreShownInTurnAndRecordedAsTheyCome) {
    BecomePlayer("taught");
    Forget({"Dungeon", "Ability", "Marble"});
    user().SetQuest(40);
    game.Start();
    // The three stages are cleared without following anything, so the tutorials pile up behind the
    // first one.
    for (const int stage : {50, 60, 85}) Clear(stage);
    game.Wait(3);
    // A tutorial is recorded when its turn comes and not when it falls due. Dungeon already has
    // its finger on the screen, while the two behind it are still unrecorded.
    EXPECT_THAT(user().ClearTutorial(), Contains("Dungeon"));
    EXPECT_THAT(user().ClearTutorial(), Not(Contains(AnyOf("Ability", "Marble"))));
    // The 10 blue coins belong to the marble tutorial and must not be paid while it is still
    // waiting.
    EXPECT_EQ(user().BlueCoin(), 0);
    EXPECT_EQ(Cue(), "Button_Dungeon");
    EXPECT_EQ(Time::Scale(), 1);

    Obey();
    EXPECT_EQ(pages, PagesOf({{"dungeon", 4}, {"ability", 4}, {"marble", 6}}));
    EXPECT_EQ(user().ClearTutorial().size(), AllTutorials().size());
    EXPECT_EQ(user().BlueCoin(), 10);
    EXPECT_THAT(game.Popups(), ElementsAre("PurchaseConfirmPopup", "ShopPopup"));
}

TEST_F(TutorialTest, OneWhoseButtonCannotAppearYetWaitsUnrecordedAndHoldsUpNoOther) {
    BecomePlayer("middle");
    // Without a spirit the first tutorial asked for cannot begin, and the second has to pass it.
    user().SetSpiritInventory({});
    Forget({"SpiritAwakening", "Mission"});
    game.Start();
    Due("SpiritAwakening");
    Due("Mission");
    Obey();
    EXPECT_EQ(pages, PagesOf({{"mission", 3}}));
    EXPECT_THAT(pointedAt, Not(Contains("Button_Pet")));
    EXPECT_THAT(user().ClearTutorial(), Not(Contains("SpiritAwakening")));

    game.Relaunch();
    game.Start();
    game.Wait(3);
    EXPECT_EQ(Cue(), "");
    EXPECT_THAT(user().ClearTutorial(), Not(Contains("SpiritAwakening")));
    // The condition is now met in the running game, and the waiting tutorial comes without being
    // asked for again.
    SummonWolf();
    Obey();
    // The pages of the first half are still in the list, so this also shows that the mission
    // tutorial did not come twice.
    EXPECT_EQ(pages, PagesOf({{"mission", 3}, {"spiritawakening", 5}}));
    EXPECT_THAT(user().ClearTutorial(), Contains("SpiritAwakening"));
}

TEST_F(TutorialTest, AFingerWhosePurposeIsMetOrTurnedDownGoes) {
    BecomePlayer("middle");
    game.Start();
    Forget({"LevelUp", "Pet", "Mission"});
    // Falling due twice must not show the pages twice.
    Due("LevelUp");
    Due("LevelUp");
    Obey();
    EXPECT_EQ(pages, PagesOf({{"levelup", 3}}));
    EXPECT_THAT(pointedAt, IsEmpty());

    Due("Pet");
    Due("Mission");
    // Goes along with the first tutorial until it has led into the shop, where its finger points
    // at something to buy.
    for (AwaitCue(); !game.Shown("ShopPopup"); AwaitCue()) game.FollowTutorial();
    EXPECT_EQ(game.Require("FocusFinger").CanvasPosition(), game.TutorialCue()->CanvasPosition());
    // Leaving the shop turns the offer down: that finger goes, and the tutorial waiting behind it
    // gets its turn.
    game.Back();
    game.Wait(1);
    EXPECT_EQ(Cue(), "Button_DailyMission");
    game.Press("Button_Shop");
    // While another popup is open the button on the main screen cannot be reached, so no finger
    // may point at it.
    game.Wait(1);
    EXPECT_FALSE(game.Shown("FocusFinger"));
}

TEST_F(TutorialTest, PagesKeepTimeStillAndTheirScreenOpenWhateverElseHappens) {
    BecomePlayer("middle");
    Forget({"Seal"});
    game.Start();
    // Follows the fingers up to the first page and stops there, with the page still unanswered.
    for (AwaitCue(); !game.Shown("TutorialTalkPopup/Label_Talk"); AwaitCue()) game.FollowTutorial();
    // Back must not close the screen that the page is about.
    game.Back();
    EXPECT_THAT(game.Popups(), ElementsAre("PetPopup"));
    // The loading screen comes and goes over the page. Taking it away must not set time running
    // while the page is up.
    MainScene::Instance().ShowServerLoading(true);
    MainScene::Instance().ShowServerLoading(false);
    EXPECT_EQ(Time::Scale(), 0);

    Obey();
    EXPECT_EQ(pages, PagesOf({{"seal", 4}}));
    EXPECT_EQ(Time::Scale(), 1);
    game.Back();
    EXPECT_THAT(game.Popups(), IsEmpty());
}

TEST_F(TutorialTest, NoPageStopsTheBattleBehindThePowerSaveScreen) {
    // A page would stop time and with it the battle, so further kills under the power save screen
    // show that none came up.
    game.Start();
    game.Press("Button_PowerSave");
    game.WaitFor([] { return user().AchMonsterKillCount() > 1; }, 30, "two kills");
    EXPECT_EQ(Cue(), "");

    game.Hold(game.Require("Button_Unlock"), 1.5);
    Obey();
    // Obey may go on to later tutorials, and only the first six pages matter here. If fewer had
    // come, resize would fill up with empty strings and the comparison would still fail.
    pages.resize(6);
    EXPECT_EQ(pages, PagesOf({{"start", 3}, {"levelup", 3}}));
}

TEST_F(TutorialTest, TheChestPagesSpeakOfTheItemThatTheChestShows) {
    BecomePlayer("taught");
    Forget({"Item"});
    game.Start();
    Clear(1);
    AwaitCue();
    EXPECT_EQ(Cue(), "Button_Claim");
    // Pressing the claim button opens the chest. The page has to wait for the item to be visible,
    // because it speaks of it.
    game.FollowTutorial();
    game.WaitFor([&] { return game.Shown("ChestRewardPopup/ItemSlot"); }, 5, "the chest's item");
    EXPECT_EQ(game.Text("TutorialTalkPopup/Label_Talk"), TextOf("Tutorial/tutorial_item_1"));
    EXPECT_THAT(game.Text("TutorialTalkPopup/Label_Answer"), Not(HasSubstr("?")));
}

// The player claims the first quest's chest while the level-up finger holds the screen, and closes it. When the item
// tutorial comes, after a relaunch or not, its pages speak of that chest and of what it held.
class ChestBeforeItsTutorial : public TutorialTest {
protected:
    // Level 1 gives the level-up finger something to wait for, so it stays on Button_LevelUp while
    // the chest is claimed. What the chest showed is kept in held before it is closed.
    ChestBeforeItsTutorial() {
        BecomePlayer("taught");
        Forget({"LevelUp", "Item"});
        user().SetCharacterLevel(1);
        user().SetQuest(1);
        game.Start();
        Due("LevelUp");
        for (AwaitCue(); Cue() != "Button_LevelUp"; AwaitCue()) game.FollowTutorial();
        Clear(1);
        game.Press("Button_Claim");
        game.WaitFor([&] { return game.Shown("ChestRewardPopup/ItemSlot"); }, 5, "the chest");
        held = game.Text("ChestRewardPopup/Label_Des1");
        while (!game.Popups().empty()) game.Back();
    }

    void ExpectTheChestAgainThroughTheItemPages() {
        const std::string first = TextOf("Tutorial/tutorial_item_1");
        // Other cues may come before the item pages, so this follows them until the first item
        // page is up. Those pages are not recorded, which leaves the list empty for Obey.
        for (int turns = 0;
             !game.Shown("TutorialTalkPopup/Label_Talk") || game.Text("TutorialTalkPopup/Label_Talk") != first;
             ++turns) {
            ASSERT_LT(turns, 300) << "stuck at " << Cue();
            game.FollowTutorial();
            game.Wait(0.1);
        }
        EXPECT_THAT(game.Popups(), ElementsAre("ChestRewardPopup"));
        game.WaitFor([&] { return game.Shown("ChestRewardPopup/Label_Des1"); }, 3, "what the chest held");
        EXPECT_EQ(game.Text("ChestRewardPopup/Label_Des1"), held);
        // Counted before the pages are read: the chest is only shown again, so the number of items
        // must not change.
        const size_t items = user().ItemInventory().size();
        Obey();
        EXPECT_EQ(pages, PagesOf({{"item", 3}}));
        EXPECT_EQ(user().ItemInventory().size(), items);
        EXPECT_THAT(game.Popups(), ElementsAre("CharacterPopup"));
    }

    std::string held;
};

TEST_F(ChestBeforeItsTutorial, InTheSameRun) {
    // Does what the finger asks, which ends the level-up tutorial and lets the item tutorial have
    // its turn.
    game.Press("Button_LevelUp");
    ExpectTheChestAgainThroughTheItemPages();
}

TEST_F(ChestBeforeItsTutorial, AfterARelaunch) {
    game.Relaunch();
    game.Start();
    ExpectTheChestAgainThroughTheItemPages();
}

// The special chest of quest 5 was opened and its skill picked before the skill tutorial came (it comes at the next
// start): its pages say so in place of offering a pick, and nothing is granted again.
TEST_F(TutorialTest, TheSkillPagesOfAChestOpenedBeforeThemSpeakOfThePickAsMade) {
    BecomePlayer("taught");
    Forget({"Skill"});
    user().SetQuest(6);
    // Copies taken before the start, to compare with once the pages have been read.
    const std::vector<Skill> skills = user().SkillInventory();
    const int gems = user().Gem();
    game.Start();
    AwaitCue();
    Obey();
    // The first and the last page have a variant for a chest that is already open; the second is
    // the same either way.
    EXPECT_EQ(pages,
              (std::vector<std::string>{TextOf("Tutorial/tutorial_skill_1_opened"), TextOf("Tutorial/tutorial_skill_2"),
                                        TextOf("Tutorial/tutorial_skill_3_opened")}));
    EXPECT_THAT(pages, Not(Contains(HasSubstr("Take your pick"))));
    EXPECT_EQ(user().SkillInventory(), skills);
    EXPECT_EQ(user().Gem(), gems);
    EXPECT_THAT(game.Popups(), Not(Contains("ChestSelectPopup")));
}

// Their last page answers "To the Shop!", and the shop is what its press opens.
TEST_F(TutorialTest, APageThatSaysWhereItGoesTakesThePlayerThere) {
    BecomePlayer("taught");
    Forget({"Pet", "Marble"});
    user().SetQuest(40);
    game.Start();
    for (const int stage : {20, 85}) {
        Clear(stage);
        for (AwaitCue(); !game.Shown("TutorialTalkPopup/Label_Talk"); AwaitCue()) game.FollowTutorial();
        Obey();
        // The last page's own press opens the shop, so no finger is needed to lead out of the
        // popup or to the shop button.
        EXPECT_THAT(pointedAt, Not(Contains(AnyOf("Button_Back", "Button_Shop")))) << stage;
        EXPECT_THAT(game.Popups(), ElementsAre("PurchaseConfirmPopup", "ShopPopup")) << stage;
        // Closes what this round has opened, so the next stage starts from an empty screen. Only
        // pointedAt is cleared, because the pages of both rounds are compared together at the end.
        for (game.Back(); !game.Popups().empty();) game.Back();
        pointedAt.clear();
    }
    EXPECT_EQ(pages, PagesOf({{"pet", 4}, {"marble", 6}}));
}

TEST_F(TutorialTest, NoFingerHurriesAPlayerWhoIsWritingHisName) {
    BecomePlayer("middle");
    game.Start();
    Forget({"Mission"});
    Due("Mission");
    AwaitCue();
    EXPECT_EQ(Cue(), "Button_DailyMission");
    game.Press("Button_Setting");
    game.Wait(0.3);
    game.Press("ButtonNicknamePopup");
    game.Wait(0.3);
    game.Press("NameInput");
    game.Type("Her");
    // Long enough for a finger to have come back if the open name field did not hold it off.
    game.Wait(5);
    EXPECT_FALSE(game.Shown("FocusFinger"));

    // One press for the nickname popup and one for the settings. The finger returns by itself,
    // since its tutorial was only held up.
    game.Back();
    game.Back();
    AwaitCue();
    EXPECT_EQ(Cue(), "Button_DailyMission");
}

// Whatever moment a player leaves at, the tutorials that he has not seen come after the relaunch.
class LeavingTest;
// One case of the table below: reach plays up to the moment of leaving, and the rest is what must
// come afterwards. It refers to LeavingTest by reference only, so the forward declaration is
// enough.
struct BadMoment {
    const char* name;
    void (*reach)(LeavingTest&);
    std::vector<std::pair<const char*, int>> pagesAfter;  // the first to show after the relaunch
    int blueCoins = 0;                                    // by then

    // Without this, GoogleTest would print the bytes of the struct when a case fails.
    friend void PrintTo(const BadMoment& moment, std::ostream* out) { *out << moment.name; }
};

// The functions that reach a moment are public and static so that the table outside the class can
// point to them. As members they can still use the fixture's protected helpers through the
// reference they are given.
class LeavingTest : public TutorialTest, public testing::WithParamInterface<BadMoment> {
public:
    static void BeforeTheFirstPage(LeavingTest& test) {
        test.game.Start();
        test.game.Wait(0.5);
    }
    static void BeforeTheLevelUpPages(LeavingTest& test) {
        test.game.Start();
        // Reads the three start pages. The first kill then makes the level-up tutorial due, and
        // 0.2 seconds later the game is left.
        test.ReadPages(3);
        test.game.WaitFor([] { return user().AchMonsterKillCount() >= 1; }, 60, "the first kill");
        test.game.Wait(0.2);
    }
    static void AtTheLevelUpFingerWithTheBossBehindIt(LeavingTest& test) {
        test.game.Start();
        // Six pages are the three of the start and the three of the level-up. Its finger stays
        // because the button is not pressed, and the boss tutorial has to wait behind it.
        test.ReadPages(6);
        test.game.WaitFor([] { return user().AchMonsterKillCount() >= 4; }, 60, "the fourth kill");
        test.game.Wait(1);
        EXPECT_EQ(test.Cue(), "Button_LevelUp");
    }
    static void WhileAnotherHasTheScreen(LeavingTest& test) {
        test.StartTaught({"Dungeon", "Ability"});
        // Dungeon takes the screen and counts as seen, so after the relaunch Ability, which was
        // still waiting, is the one to come.
        for (const int stage : {50, 60}) test.Clear(stage);
        test.game.Wait(1);
        EXPECT_EQ(test.Cue(), "Button_Dungeon");
    }
    static void BeforeTheFingerShows(LeavingTest& test) {
        test.StartTaught({"Marble"});
        test.Clear(85);
    }

private:
    // Starts a player for whom just the named tutorials are still open, so nothing else can get in
    // ahead of them.
    void StartTaught(std::initializer_list<std::string_view> forgotten) {
        BecomePlayer("taught");
        Forget(forgotten);
        user().SetQuest(40);
        game.Start();
    }
};

TEST_P(LeavingTest, LeavesNoTutorialRecordedUnseen) {
    GetParam().reach(*this);
    // Drops the pages read on the way to the moment, so that the count in ReadPages begins at 0
    // for the new run.
    pages.clear();
    game.Relaunch(std::chrono::seconds(5));
    game.Start();
    std::vector<std::string> expected;
    for (const auto& [name, count] : GetParam().pagesAfter) {
        for (const std::string& page : PagesOf({{name, count}})) expected.push_back(page);
    }
    ReadPages(expected.size());
    pages.resize(expected.size());
    EXPECT_EQ(pages, expected);
    // The marble case expects 10 coins and the others none: the gift must come with the tutorial,
    // once, and not be lost or doubled by leaving.
    EXPECT_EQ(user().BlueCoin(), GetParam().blueCoins);
}

// The last argument names each case after its moment. GoogleTest builds the test name from it, so
// the names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Moments, LeavingTest,
    testing::Values(BadMoment{"BeforeTheFirstPage", LeavingTest::BeforeTheFirstPage, {{"start", 3}}},
                    BadMoment{"BeforeTheLevelUpPages", LeavingTest::BeforeTheLevelUpPages, {{"levelup", 3}}},
                    BadMoment{"AtTheLevelUpFingerWithTheBossBehindIt",
                              LeavingTest::AtTheLevelUpFingerWithTheBossBehindIt,
                              {{"boss", 2}}},
                    BadMoment{"WhileAnotherHasTheScreen", LeavingTest::WhileAnotherHasTheScreen, {{"ability", 4}}},
                    BadMoment{"BeforeTheFingerShows", LeavingTest::BeforeTheFingerShows, {{"marble", 6}}, 10}),
    [](const testing::TestParamInfo<BadMoment>& info) { return info.param.name; });

}  // namespace
}  // namespace mirelo
