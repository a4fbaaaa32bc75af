/*
 * Builds widgets in a live scene and checks where they are laid out, what the pointer and the
 * keyboard do to them, and how their texts break into lines. Sizes and pointer positions are in
 * canvas units, on a canvas 1440 wide. Input is handed to the shared Input and takes effect when
 * the engine runs a frame, so the tests alternate between the two. Layout needs no frame: asking
 * for a rectangle already takes earlier changes into account.
 */
#include <gmock/gmock.h>

#include "engine/scene/engine.h"
#include "engine/text/localization.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/widget.h"

namespace mirelo {
namespace {

struct Widgets : testing::Test {
    // The name must exist in the scene, since the result of the search is used unchecked.
    Rect RectOf(const char* name) { return engine.Scene().FindDescendant(name)->CanvasRect(); }
    // The counter is held by reference and must outlive the last press of the widget.
    Widget Counting(int& presses) {
        return Widget().OnPress({"Count", [&presses] { ++presses; }});
    }
    // Each half gets its own frame, so the press is handled before the release. With both points
    // the same this is a tap.
    void Swipe(Vec2 from, Vec2 to) {
        Input::Instance().PointerDown(from);
        engine.Frame();
        Input::Instance().PointerUp(to);
        engine.Frame();
    }
    void Tap(Vec2 point) { Swipe(point, point); }

    Engine engine;
};

TEST_F(Widgets, TheCanvasStretchesFrom16To21NinthsAndIsLetterboxedOutside) {
    Screen& screen = Screen::Instance();
    // The width stays 1440 and the height follows the window: 1440 * 1170 / 540 = 3120, but at
    // most 1440 * 21 / 9 = 3360. In the wide window the scale is 960 / 2560 = 0.375, so the canvas
    // is 540 pixels wide and (1920 - 540) / 2 = 690 remain on its left.
    for (const auto& [pixels, height, left] : {std::tuple{glm::ivec2(540, 960), 2560.f, 0.f},
                                               {{540, 1170}, 3120, 0},
                                               {{540, 2000}, 3360, 0},
                                               {{1920, 960}, 2560, 690}}) {
        screen.Resize(pixels);
        EXPECT_EQ(screen.CanvasSize(), Vec2(1440, height));
        EXPECT_EQ(screen.CanvasInPixels().min.x, left);
        EXPECT_EQ(screen.ToCanvas(Vec2(pixels) / 2.f), Vec2(720, height / 2));
    }
}

TEST_F(Widgets, RowsColumnsAndGridsShareOutTheirRoomAndFollowChanges) {
    // The row has 1440 - 200 - 2 * 20 = 1200 to share one to two, so "b" is 400 wide. The grid's
    // cells are 1440 / 4 = 360 square, which puts "4" alone in a second row from 100 + 360 = 460.
    Column(Row(Widget("a").Size(200, 100), Widget("b").Grow(), Widget("c").Grow(2)).Gap(20),
           Grid(4, Repeat(5, [](int i) { return Widget(std::to_string(i)).Aspect(1); })).Gap(0), Widget("rest").Grow())
        .Gap(0)
        .Into(engine.Scene());
    EXPECT_EQ(RectOf("b"), (Rect{{220, 0}, {620, 100}}));
    EXPECT_EQ(RectOf("4"), (Rect{{0, 460}, {360, 820}}));
    EXPECT_EQ(RectOf("rest"), (Rect{{0, 820}, {1440, 2560}}));

    // A hidden child gives up its cell: the other four fit in one row, and "rest" moves up by a
    // row.
    engine.Scene().FindDescendant("0")->SetActive(false);
    EXPECT_EQ(RectOf("4"), (Rect{{1080, 100}, {1440, 460}}));
    EXPECT_EQ(RectOf("rest").min.y, 460);
}

// Rows that may fill share a column's spare room up to their limits, and what is left is justified; with no room to
// spare they keep their own heights, as the rows of a list that scrolls must.
TEST_F(Widgets, FillingRowsShareWhatIsSpareUpToTheirLimitAndNeverShrink) {
    const auto place = [&](float height) {
        // The names are used again in each round, so the old rows must be gone before a search by
        // name.
        engine.Scene().DestroyChildren();
        Column(Widget("a").MinSize(0, 100).Fill(0.5f), Widget("b").MinSize(0, 300).Fill(0.5f),
               Widget("c").MinSize(0, 100))
            .Gap(0)
            .Justify(0)
            .Height(height)
            .AlignY(0)
            .Into(engine.Scene());
        return std::tuple(RectOf("a").Size().y, RectOf("b").Size().y, RectOf("c").min.y);
    };
    // The rows need 100 + 300 + 100 = 500. At 600 the spare 100 is split one to three, giving 125
    // and 375. At 2000 both stop at half again their height, and the rest stays empty below "c".
    EXPECT_EQ(place(500), std::tuple(100.f, 300.f, 400.f));
    EXPECT_EQ(place(600), std::tuple(125.f, 375.f, 500.f)) << "in proportion to their heights";
    EXPECT_EQ(place(2000), std::tuple(150.f, 450.f, 600.f)) << "no more than half again";
    EXPECT_EQ(place(300), std::tuple(100.f, 300.f, 400.f)) << "overflowing, as in a list";
}

TEST_F(Widgets, OnlyTheTopmostThingHearsAPressAndADragIsNone) {
    int below = 0, above = 0;
    Counting(below).Into(engine.Scene());
    Node& top = Counting(above).Size(400).Into(engine.Scene());
    // The first tap hits the upper button, the second only the lower one, which fills the canvas.
    // The swipe stays within the upper button but moves 100 units, so it presses neither.
    Tap({720, 1280});
    Tap({10, 10});
    Swipe({720, 1280}, {720, 1380});
    EXPECT_EQ(std::pair(below, above), std::pair(1, 1));

    // A button that cannot be pressed still stops the pointer from reaching what is below; only at
    // alpha 0 does the tap pass through.
    top.Get<Button>()->interactable = false;
    Tap({720, 1280});
    EXPECT_EQ(std::pair(below, above), std::pair(1, 1));
    top.Add<CanvasGroup>().SetAlpha(0);
    Tap({720, 1280});
    EXPECT_EQ(std::pair(below, above), std::pair(2, 1));
}

TEST_F(Widgets, APressIsLostWhenSomethingOpensOverTheHeldButton) {
    int presses = 0;
    Counting(presses).Into(engine.Scene());
    Input::Instance().PointerDown({5, 5});
    engine.Frame();
    // Opens between the press and the release, so the release over the same point no longer
    // belongs to the button.
    Make<Blocker>().Into(engine.Scene());
    Input::Instance().PointerUp({5, 5});
    engine.Frame();
    EXPECT_EQ(presses, 0);
}

TEST_F(Widgets, ThePointerIsStillHeardAfterAnActionHasThrown) {
    int presses = 0;
    Counting(presses).Into(engine.Scene());
    Widget().OnPress({"Fail", [] { throw std::runtime_error("fault"); }}).Size(400).Into(engine.Scene());
    // The exception leaves through the frame that handles the release, and the pointer must not
    // stay held by the button that failed.
    EXPECT_THROW(Tap({720, 1280}), std::runtime_error);
    Tap({10, 10});
    EXPECT_EQ(presses, 1);
}

TEST_F(Widgets, AListScrollsWithInertiaWithinItsContentAndClipsThePointer) {
    int presses = 0;
    Node& node = Column(Repeat(20, [&](int) { return Counting(presses).Height(200); }))
                     .Gap(0)
                     .Justify(0)
                     .Height(1000)
                     .AlignY(0)
                     .With<ScrollList>()
                     .Into(engine.Scene());
    ScrollList& list = *node.Get<ScrollList>();
    // Below the visible 1000 units, where a row lies but is clipped, so nothing is pressed.
    Tap({720, 1100});
    EXPECT_EQ(presses, 0);

    // The content follows the finger exactly, 100 up for an offset of 100. Let go in motion, the
    // list glides on by itself.
    Input::Instance().PointerDown({720, 900});
    Input::Instance().PointerMove({720, 800});
    engine.Frame();
    EXPECT_EQ(list.Offset(), 100);
    Input::Instance().PointerUp({720, 800});
    engine.RunSeconds(2);
    EXPECT_GT(list.Offset(), 300);
    EXPECT_EQ(presses, 0);

    Input::Instance().Wheel(-2);
    engine.Frame();
    Tap({720, 800});
    EXPECT_EQ(presses, 0) << "the touch only catches the list";
    Tap({720, 800});
    EXPECT_EQ(presses, 1);

    Input::Instance().Wheel(-100);
    engine.RunSeconds(2);
    // Twenty rows of 200 are 4000 high and 1000 of that is visible, so the offset ends at 3000
    // however hard the wheel is turned.
    EXPECT_EQ(list.Offset(), 3000);
    list.ScrollIntoView(node.Child(3));
    // The row begins at 3 * 200 = 600, above what is visible, and is brought to the top edge
    // without waiting for a frame.
    EXPECT_EQ(list.Offset(), 600);
}

TEST_F(Widgets, AnInputFieldTakesWholeCharactersUpToItsLimit) {
    Label& label = engine.Scene().AddChild().Add<Label>();
    InputField& field = engine.Scene().AddChild().Add<InputField>(label, engine.Scene().AddChild(), 4);
    Input& input = Input::Instance();
    // Typed before the tap has given the field the focus, so it is lost.
    input.Type("unheard");
    Tap({720, 1280});
    input.Type("a미렐");
    // Removes the whole last syllable, not just the last of its bytes. The composed letter that
    // follows shows in the label but is not yet part of the text.
    input.Backspace();
    input.Compose("ㄹ");
    engine.Frame();
    EXPECT_EQ(field.Text(), "a미");
    EXPECT_EQ(label.Text(), "a미ㄹ");
    Tap({720, 1280});
    EXPECT_EQ(field.Text(), "a미") << "the input method still holds the syllable";
    // The syllable replaces the composed letter, and the invalid byte becomes one replacement
    // character. That makes four, the limit, so "xyz" is dropped.
    input.Type("로\xFFxyz");
    engine.Frame();
    EXPECT_EQ(label.Text(), "a미로\uFFFD");
}

TEST_F(Widgets, LinesBreakByTheRulesOfEachLanguage) {
    // Widths are in full-width characters. Letters include the space or line break that ends a
    // line, so "one two " counts 8. Even a line too narrow for a character takes one, so breaking
    // always moves on.
    const struct {
        const char* text;
        float width;
        std::vector<size_t> lettersByLine;
    } cases[] = {
        {"one two three", 4.4f, {8, 5}},
        {"a\nb", 100, {2, 1}},
        {"용사는 보상을", 5.5f, {4, 3}},    // between words, although two more syllables would fit
        {"あいう。えお", 3.1f, {2, 2, 2}},  // a full stop never begins a line, and the next ends at it
        {"ネコのクルミ", 5.1f, {3, 3}},     // a word in katakana stays whole
        {"勇者勇者", 0.1f, {1, 1, 1, 1}},
        // after a full stop rather than inside the word 儲存 or 空間, when the line stays three fifths full
        {"裝置沒有剩餘空間，無法開啟存檔。請清出一些儲存空間，再重新啟動遊戲。", 19.5f, {16, 18}},
        {"空間，再重新啟動遊戲。", 8.5f, {8, 3}},  // a phrase of three would leave the line too empty
    };
    for (const auto& [text, width, expected] : cases) {
        ShapedText shaped;
        shaped.Shape(text);
        std::vector<size_t> letters;
        for (const auto& line : shaped.BreakLines(width)) letters.push_back(line.letters.size());
        EXPECT_EQ(letters, expected) << text;
    }
}

// As many lines as the greedy breaking, as even as whole words allow.
TEST_F(Widgets, BalancedLinesComeOutEvenWithoutALoneLastCharacter) {
    // The width is a limit and not a goal: a text that fits stays on one line, as in the last
    // case.
    const struct {
        const char* text;
        float width;
        std::vector<size_t> lettersByLine;
    } cases[] = {
        {"勇者は今日も走る", 7.5f, {4, 4}},  // greedy: seven and one
        {"あいう。えお", 3.1f, {2, 2, 2}},   // greedy: two, three and one
        {"不累，一點也不累。", 8.5f, {5, 4}},
        {"ネコのクルミ", 5.1f, {3, 3}},   // the katakana words stay whole
        {"one two three", 4.4f, {8, 5}},  // no narrower without breaking "three"
        {"勇者", 100, {2}},
    };
    for (const auto& [text, width, expected] : cases) {
        ShapedText shaped;
        shaped.Shape(text);
        std::vector<size_t> letters;
        for (const auto& line : shaped.BreakBalanced(width)) letters.push_back(line.letters.size());
        EXPECT_EQ(letters, expected) << text;
    }
}

TEST_F(Widgets, ALabelShrinksToFitAndFollowsTheLanguageEvenWhileHidden) {
    Label& label = *Make<Label>().Size(200, 100).Into(engine.Scene()).Get<Label>();
    label.SetKey("exit_description");
    // The language changes while the label is hidden, and it must show the new text as soon as it
    // is back.
    label.node().SetActive(false);
    Localization::Instance().SetLanguage("Korean");
    label.node().SetActive(true);
    EXPECT_EQ(label.Text(), Localize("exit_description"));

    label.SetText("A rather long line");
    // The text was only just set, so the layout has to be brought up to date before the fitted
    // size is read.
    engine.EnsureLayout();
    // The second value is the width. The lower bound shows that the text shrinks no more than it
    // must to fit into 200, and the upper one leaves room for rounding.
    EXPECT_THAT(label.FittedSizeAndWidth().y, testing::AllOf(testing::Gt(180), testing::Le(201)));
}

}  // namespace
}  // namespace mirelo
