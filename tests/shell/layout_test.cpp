/*
 * Plays the game through the driver and checks that texts shown together can all be read: toasts,
 * talk bubbles, the skill pill and the side buttons' captions. The rule that places a toast is
 * first tested on bare rectangles; the other tests start the game, bring pieces onto the screen
 * and compare canvas rectangles or line widths. The waits give popups, toasts and captions time to
 * come up before they are measured. Canvas y grows downwards, so a smaller y is higher on the
 * screen.
 */
#include <glm/common.hpp>

#include "battle/display/notices.h"
#include "battle/display/talk_bubbles.h"
#include "battle/hero/character.h"
#include "battle/stage/game_manager.h"
#include "data/data_table_manager.h"
#include "engine/draw/view.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "meta/guidance/tutorial_talk_popup.h"
#include "shell/kit/simple_message.h"
#include "shell/kit/theme.h"
#include "shell/main_scene.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersect(b).Empty();
}

TEST(ToastTop, StaysWhereItUsuallyIsUnlessItWouldCoverAndThenMovesAsLittleAsItCan) {
    const Rect room{{0, 0}, {1440, 2560}}, usual{{400, 700}, {1040, 850}};
    // The toast is 150 high and usually spans 700 to 850. To clear the title alone it could go up
    // to 490, a move of 210, or down to 790, a move of 90, so it goes down. At 790 it would reach
    // 940 and hit the card; below the card means 1010, a move of 310, so 490 wins.
    const Rect title{{300, 650}, {1140, 780}}, card{{100, 800}, {1340, 1000}};
    const Rect dialogTitle{{300, 560}, {1140, 690}}, dialog{{200, 620}, {1240, 1800}};
    // Clearing the sheet would take a top of -60 or 2510, and either leaves the room, so the sheet
    // is given up and only its title counts: 740 is nearer to 700 than 440.
    const Rect sheetTitle{{300, 600}, {1140, 730}}, sheet{{200, 100}, {1240, 2500}};
    const struct {
        const char* what;
        std::vector<Rect> keepClear, ratherClear;
        float top;
    } cases[] = {
        {"nothing to keep clear", {}, {}, 700},
        {"a rectangle beside it", {{{1100, 600}, {1400, 900}}}, {}, 700},
        {"a title over it: just below", {title}, {}, 780 + 10},
        {"a title and a card below it: above the title", {title, card}, {}, 650 - 10 - 150},
        {"no room anywhere: where it usually is", {{{0, 0}, {1440, 2560}}}, {}, 700},
        {"a dialog around it: above the dialog and its title", {dialogTitle}, {dialog}, 560 - 10 - 150},
        {"a window as tall as the screen: only clear of its title", {sheetTitle}, {sheet}, 730 + 10},
    };
    for (const auto& [what, keepClear, ratherClear, top] : cases) {
        EXPECT_EQ(ToastTop(room, usual, keepClear, ratherClear, 10), top) << what;
    }
}

struct Look {
    glm::ivec2 size;
    const char* language;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of Look.
void PrintTo(const Look& look, std::ostream* out) {
    *out << look.size.x << "x" << look.size.y << " in " << look.language;
}

// The main screen and its popups at both heights of a phone, in a language of words and one of characters.
class Layout : public GameTest, public testing::WithParamInterface<Look> {
protected:
    // These options replace the default argument of GameTest, so skipsTutorials takes the default
    // of DriverOptions here. GetParam is static, which is why it can be read while the first base
    // is still being built.
    Layout() : GameTest({.platform = {.language = GetParam().language}, .size = GetParam().size}) {
        game.Login();
        BecomePlayer("middle");
    }

    static MainScene& main() { return MainScene::Instance(); }
    // The band of the toast that shows, once it has popped up.
    Rect Toast() {
        // Callers need no wait of their own between the press that raises the toast and this call.
        game.Wait(0.3);
        return game.Require("Label_Message").Parent()->CanvasRect();
    }
    // Where a text is shown, wherever that is.
    static std::vector<Rect> Showing(const std::string& text) {
        std::vector<Rect> found;
        View::ForEachShown([&](Node& node) {
            if (const Label* label = node.Get<Label>(); label && label->Text() == text)
                found.push_back(node.CanvasRect());
        });
        return found;
    }
    void ExpectReadable(const Rect& toast, const std::string& text) {
        const std::vector<Rect> places = Showing(text);
        // Without this check a text that is not on screen would pass, since the loop below would
        // have nothing to compare.
        EXPECT_FALSE(places.empty()) << text;
        for (const Rect& place : places) EXPECT_FALSE(Overlap(toast, place)) << text;
    }
};

// The names come out as 960E, 1260E, 960C and 1260J. They must be unique and free of spaces and
// brackets, so a second language with the same first letter at the same height needs a longer
// suffix.
INSTANTIATE_TEST_SUITE_P(On, Layout,
                         testing::Values(Look{{540, 960}, "English"}, Look{{540, 1260}, "English"},
                                         Look{{540, 960}, "Chinese (Traditional)"}, Look{{540, 1260}, "Japanese"}),
                         [](const auto& info) { return std::to_string(info.param.size.y) + info.param.language[0]; });

TEST_P(Layout, ARefusalLeavesTheTitleOfItsPanelReadable) {
    game.Set("MarbleInventory", R"([{"Index":1501001,"Level":3,"Count":1}])");
    game.Set("MarbleEquip", "[]");
    game.Start();
    // Each path is pressed on the screen that the press before it opened, so the order matters.
    for (const char* path : {"Button_Pet", "Button_Marble", "MarbleInventorySlot[0]", "ShowMarbleEvolutionPopup"}) {
        game.Press(path);
        game.Wait(0.4);
    }
    game.Press("ButtonMarbleEvolution");
    ExpectReadable(Toast(), TextOf("pet_evolution_header"));
}

TEST_P(Layout, TheToastAfterNamingLeavesTheNewNameReadable) {
    game.Start();
    game.Press("Button_Setting");
    game.Wait(0.4);
    game.Press("ButtonNicknamePopup");
    game.Wait(0.4);
    game.Press("NameInput");
    game.Type("Bramble");
    game.Press("SetNickname");
    ExpectReadable(Toast(), "Bramble");
}

TEST_P(Layout, ALockMessageLeavesTheBossBannerAndTheBubbleReadable) {
    game.Start();
    main().ShowBossBattleUI();
    main().ShowCharacterTalk("Talk/talk_short_5", true, true);
    // The banner and the bubble are up before the message is raised, and both must still show when
    // Toast returns, 0.3 seconds after it.
    game.Wait(0.4);
    main().ShowSimpleMessage(TextOf("lobby_dungeon") + "\n" + TextOf("skill_nextunlockcondition", 225), kit::kDanger);
    const Rect toast = Toast();
    ExpectReadable(toast, TextOf("splash_boss"));
    ExpectReadable(toast, TextOf("Talk/talk_short_5"));
}

// What a shown node and all of its shown parts cover.
Rect Covered(const Node& whole) {
    // Starts from the node's own rectangle and only grows, so parts that stick out of their parent
    // count too.
    Rect covered = whole.CanvasRect();
    View::ForEachShown([&](Node& node) {
        if (!node.IsInside(whole)) return;
        const Rect part = node.CanvasRect();
        covered = {glm::min(covered.min, part.min), glm::max(covered.max, part.max)};
    });
    return covered;
}

TEST_P(Layout, TheHerosBubbleLeavesHisHealthBarReadableAsHeRisesAndFalls) {
    game.Start();
    Character& hero = *GameManager::Instance().character;
    hero.ShowHpbar(true);
    const Node& bar = *main().HpbarCharacter->Children().at(0);
    for (const float lift : {0.f, 0.4f, 0.8f}) {
        hero.node().position.y = lift;
        main().ShowCharacterTalk("Talk/talk_short_5", true, lift > 0);
        game.Wait(0.3);
        // Puts him back at this height for the frame that is measured, whatever 0.3 seconds of
        // play did to his position.
        hero.node().position.y = lift;
        game.Wait(0.02);
        // The third argument of ShowCharacterTalk above follows the same condition, so the frame
        // measured is the tip in the air and the talk on the ground.
        const Node& bubble =
            *(lift > 0 ? main()._CharacterTalkBubble->TipFrame : main()._CharacterTalkBubble->TalkFrame);
        EXPECT_LT(Covered(bubble).max.y, bar.CanvasRect().min.y) << lift;
    }
}

TEST_P(Layout, EverySkillsNameStandsClearOfTheSmallButtonsBesideIt) {
    game.Start();
    const Rect notices = game.Require("Button_Notice").CanvasRect(),
               options = game.Require("Button_PowerSave").CanvasRect();
    for (const auto& row : DataTableManager::Instance().SkillTable.dataArray) {
        main().ShowSkillActiveSplash(row.index);
        game.Wait(0.3);
        // The whole pill is measured, with every shown part, and must fit strictly between the two
        // buttons.
        const Rect pill = Covered(main()._SkillActiveSplash->node());
        EXPECT_LT(pill.max.x, notices.min.x) << row.name;
        EXPECT_GT(pill.min.x, options.max.x) << row.name;
    }
}

// The side buttons' captions are their screens' full names: at either height and in every language each is drawn at
// its own size, without shrinking, and whole on the screen.
class SideButtons : public GameTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    SideButtons() : GameTest({.size = GetParam()}) {
        game.Login();
        BecomePlayer("late");
    }
};

INSTANTIATE_TEST_SUITE_P(On, SideButtons, testing::Values(glm::ivec2{540, 960}, glm::ivec2{540, 1260}),
                         [](const auto& info) { return std::to_string(info.param.y); });

TEST_P(SideButtons, SayTheirFullNamesWithoutShrinkingInEveryLanguage) {
    game.Start();
    const Rect screen = MainScene::Instance().node().Parent()->CanvasRect();
    for (const char* language : {"English", "Korean", "Japanese", "Chinese (Traditional)"}) {
        Localization::Instance().SetLanguage(language);
        game.Wait(0.02);
        for (const char* button : {"Button_DailyMission", "Button_Achievement", "Button_Book", "Button_Ranking",
                                   "Button_Buff", "Button_PlayTimeReward", "Button_Pass", "Button_PiggyBank"}) {
            Label& label = *game.Require(button).GetInChildren<Label>();
            // x is the font size after fitting and y the width of the text at that size.
            const Vec2 fitted = label.FittedSizeAndWidth();
            // The caption is taken as centred on its label and may be wider than the label's
            // rectangle. Centred at 100 with a width of 180, it runs from 10 to 190.
            const float centre = label.node().CanvasRect().Centre().x;
            EXPECT_EQ(fitted.x, label.Style().size) << language << ": " << label.Text();
            EXPECT_GE(centre - fitted.y / 2, screen.min.x) << language << ": " << label.Text();
            EXPECT_LE(centre + fitted.y / 2, screen.max.x) << language << ": " << label.Text();
        }
    }
    Localization::Instance().SetLanguage("English");
}

using Bubbles = GameTest;

// Japanese and Chinese may break between almost any two characters, so greedy lines could leave one on its own.
TEST_F(Bubbles, InJapaneseAndChineseTheLastLineIsNeverALoneCharacter) {
    // Bubbles is GameTest under another name, so the default options hold and the tutorials are
    // skipped.
    game.Start();
    MainScene& main = MainScene::Instance();
    for (const char* language : {"Japanese", "Chinese (Traditional)"}) {
        Localization::Instance().SetLanguage(language);
        for (const auto& [key, texts] : Localization::Instance().Texts()) {
            const bool isHero = key.starts_with("Talk/"), isMonster = key.starts_with("MonsterTalk/");
            if (!isHero && !isMonster) continue;
            // A key cannot start with both prefixes, so exactly one bubble is filled, and the
            // label below is taken from that one.
            if (isHero) main.ShowCharacterTalk(key, true, true);
            if (isMonster) main._MonsterTalkBubble->Init(key);
            Label& label = *(isHero ? main._CharacterTalkBubble->Label_Talk : main._MonsterTalkBubble->Label_Talk);
            const auto& lines = label.Lines();
            float widest = 0;
            for (const auto& line : lines) widest = std::max(widest, line.width);
            // The last line must be at least a third as wide as the widest: with a widest line of
            // 300, a lone character of 30 fails and four of them, 120, pass. The size check also
            // keeps back() off an empty list.
            if (lines.size() > 1) {
                EXPECT_GE(lines.back().width, widest / 3) << label.Text();
            }
        }
    }
}

// The hero's words on the tutorial's pages, in both places where a page stands.
TEST_F(Bubbles, InJapaneseAndChineseATutorialPageNeverEndsOnALoneCharacter) {
    game.Start();
    Node& screen = *MainScene::Instance().node().Parent();
    for (const char* language : {"Japanese", "Chinese (Traditional)"}) {
        Localization::Instance().SetLanguage(language);
        for (const auto& [key, texts] : Localization::Instance().Texts()) {
            // Keys ending in _ans are left out, so only the other tutorial texts are tried as
            // pages.
            if (!key.starts_with("Tutorial/") || key.ends_with("_ans")) continue;
            for (const bool overDock : {false, true}) {
                auto& page = Instantiate<TutorialTalkPopup>(screen, overDock);
                page.Label_Talk->SetText(TextOf(key));
                game.Wait(0.02);
                const auto& lines = page.Label_Talk->Lines();
                float widest = 0;
                for (const auto& line : lines) widest = std::max(widest, line.width);
                if (lines.size() > 1) {
                    EXPECT_GE(lines.back().width, widest / 3) << page.Label_Talk->Text();
                }
                // Destroyed only after the lines have been read, as they may belong to its label,
                // and before the next page is put on the same parent.
                page.node().Destroy();
            }
        }
    }
}

}  // namespace
}  // namespace mirelo
