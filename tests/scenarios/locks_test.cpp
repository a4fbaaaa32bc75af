/*
 * Checks which content buttons are locked at a given progress, what a pressed lock says, and
 * whether its padlock leaves the button's words readable. The tests write progress straight into
 * the user data, and IsLocked then has the tutorial manager recompute the locks before it reads
 * whether an overlay node is active. Overlays are found by name, the prefix LockButton_ plus the
 * content, so the tests and the scene must agree on these names.
 */
#include <map>
#include <set>

#include "core/localization_manager.h"
#include "engine/draw/view.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/guidance/contents_guide.h"
#include "meta/guidance/tutorial_manager.h"
#include "shell/main_scene.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

// The last picture among a node's descendants.
const Node* LastPicture(const Node& node) {
    const Node* found = nullptr;
    for (const Node* child : node.Children()) {
        // A child counts before its own subtree and later siblings override earlier ones. The
        // starting node itself is never considered, so null means that no descendant has an Image.
        if (child->Get<Image>()) found = child;
        if (const Node* deeper = LastPicture(*child)) found = deeper;
    }
    return found;
}

class LockTest : public GameTest {
protected:
    LockTest() { game.Start(); }

    // An active overlay means a locked button. The content must name an overlay that exists, since
    // the result of the search is used directly.
    static bool IsLocked(const std::string& content) {
        TutorialManager::Instance().LockButtonChecker();
        return Engine::Instance().Scene().FindDescendant("LockButton_" + content)->IsActive();
    }
};

TEST_F(LockTest, EachContentOpensOnceItsStageIsCleared) {
    const std::pair<std::string, int> stages[] = {
        {"AdsBuff", 6}, {"Notice", 10},           {"Ranking", 10},     {"Book", 12},      {"Shop", 20},
        {"Pet", 20},    {"DailyMission", 30},     {"Achievement", 40}, {"Awakening", 40}, {"Dungeon", 50},
        {"Spirit", 50}, {"Ability", 60},          {"Marble", 85},      {"Rebirth", 100},  {"PiggyBank", 135},
        {"Seal", 145},  {"SpiritAwakening", 175}, {"Seal1", 265},      {"Seal2", 675}};
    // Each number is the last stage at which the lock still holds. Rows that share a number also
    // need a lock to come back: Notice leaves the best stage at 11, and Ranking must then be
    // locked again at 10.
    for (const auto& [content, stage] : stages) {
        user().SetAchMaxStage(stage);
        EXPECT_TRUE(IsLocked(content)) << content;
        user().SetAchMaxStage(stage + 1);
        EXPECT_FALSE(IsLocked(content)) << content;
    }
}

TEST_F(LockTest, TheFirstStepsOpenTheFirstButtonsAndARebirthKeepsThemOpen) {
    user().SetQuest(2);
    EXPECT_FALSE(IsLocked("Character"));
    user().SetQuest(5);
    EXPECT_TRUE(IsLocked("Skill"));
    user().SetQuest(6);
    EXPECT_FALSE(IsLocked("Skill"));

    // Quest 1 lies before the steps that opened these buttons, so with no rebirth all five are
    // locked; a single rebirth opens them at the same quest.
    user().SetQuest(1);
    for (const int rebirths : {0, 1}) {
        user().SetRebirthCount(rebirths);
        for (const char* content : {"LevelUp", "Character", "Skill", "Pass", "RebirthShop"}) {
            EXPECT_EQ(IsLocked(content), rebirths == 0) << content;
        }
    }
}

TEST_F(LockTest, ALockTakesThePressAndSaysWhatOpensIt) {
    game.Press("LockButton_Dungeon");
    EXPECT_EQ(Toast(), TextOf("dungeon") + "\n" + TextOf("unlockguide_stage", 50));
    // The first steps open this one, not a stage, so its text carries no number.
    game.Press("LockButton_Character");
    EXPECT_EQ(Toast(), TextOf("character") + "\n" + TextOf("unlockguide_item"));
    EXPECT_THAT(game.Popups(), testing::IsEmpty());

    // The fixture fails on any text that one of them lacks.
    const std::function<void(Node&)> pressEveryLock = [&](Node& node) {
        // Recursion through a std::function, because a lambda cannot name itself. It presses the
        // Button component directly instead of going through game.Press.
        if (node.name.starts_with("LockButton_")) node.Get<Button>()->Press();
        for (Node* child : node.Children()) pressEveryLock(*child);
    };
    pressEveryLock(Engine::Instance().Scene());
}

// One thing has one name: a lock names what its button says, and so do the popup's title and the hint of what opens.
TEST_F(LockTest, TheGoalsAndTheMissionsAreCalledAlikeOnTheButtonItsLockAndItsPopupInEveryLanguage) {
    const struct {
        const char *button, *lock, *header, *hint;
    } names[] = {{"lobby_achievement", "achievement", "achievement_header", "contentsguide_40"},
                 {"lobby_dailymission", "mission", "dailymission_header", "contentsguide_30"}};
    for (const char* language : {"English", "Korean", "Japanese", "Chinese (Traditional)"}) {
        LocalizationManager::SetLanguageChange(language);
        for (const auto& [button, lock, header, hint] : names) {
            EXPECT_EQ(TextOf(lock), TextOf(button)) << language;
            EXPECT_EQ(TextOf(header), TextOf(button)) << language;
            EXPECT_THAT(TextOf(hint), testing::HasSubstr(TextOf(button))) << language;
        }
    }
    LocalizationManager::SetLanguageChange("English");
}

// A new player sees nearly every lock at once, and a grown one the locks on the spirits' screen; none of the padlocks
// may hide the words of its button.
TEST_F(LockTest, APadlockLeavesTheWordsOfItsButtonReadable) {
    const auto padlocksShown = [this] {
        TutorialManager::Instance().LockButtonChecker();
        game.Wait(0.1);
        std::set<std::string> shown;
        View::ForEachShown([&](Node& overlay) {
            if (!overlay.name.starts_with("LockButton_")) return;
            const Node* padlock = LastPicture(overlay);
            // The assertion leaves only this lambda, which it may do because the lambda returns
            // nothing.
            ASSERT_NE(padlock, nullptr) << overlay.name;
            shown.insert(overlay.name);
            View::ForEachShown([&](Node& node) {
                const Label* label = node.Get<Label>();
                if (!label || label->Text().empty() || !node.IsInside(*overlay.Parent())) return;
                EXPECT_TRUE(padlock->CanvasRect().Intersect(node.CanvasRect()).Empty())
                    << overlay.name << " covers " << label->Text();
            });
        });
        return shown;
    };
    // Without this count the test would pass with no padlock on the screen, as the checks above
    // run only for overlays that are shown.
    EXPECT_GT(padlocksShown().size(), 10u);

    // At 150 Pet (20) and Spirit (50) are open, while SpiritAwakening, which holds up to 175, is
    // still locked.
    user().SetAchMaxStage(150);
    user().EditSpiritInventory().push_back({.Index = 0, .Level = 8, .Count = 1});
    TutorialManager::Instance().LockButtonChecker();
    game.Press("Button_Pet");
    game.Press("Button_Spirit");
    EXPECT_TRUE(padlocksShown().contains("LockButton_SpiritAwakening"));
}

TEST_F(LockTest, TheHintNamesTheNextUnlockUntilNoneIsLeft) {
    EXPECT_EQ(game.Text("Label_Guide"), TextOf("contentsguide_5"));
    const std::map<int, int> expected{{6, 6}, {7, 10}, {11, 12}, {725, 725}};
    // Init runs for every stage, but only the listed ones are compared: at 6 the hint is still 6,
    // at 7 it is already 10. The loop ends at 726, one past the last hint, which is why the label
    // is gone afterwards.
    for (int best = 1; best <= 726; ++best) {
        user().SetAchMaxStage(best);
        MainScene::Instance().ContentsGuide->Init();
        if (!expected.contains(best)) continue;
        EXPECT_EQ(game.Text("Label_Guide"), TextOf(Format("contentsguide_{0}", expected.at(best))));
    }
    EXPECT_FALSE(game.Shown("Label_Guide"));
}

}  // namespace
}  // namespace mirelo
