/*
 * Builds the kit's basic widgets by chaining settings onto a few simpler ones. The text styles all
 * go through Text, most surfaces through Rounded or Outlined, and the motions through Animated,
 * which puts every tween in real time so that it also runs while the game is paused. Each function
 * returns a widget to be nested or adjusted further.
 */
#include "shell/kit/basics.h"

namespace mirelo::kit {
namespace {

// Adds the tween to the widget's own node. The pointer is handed out only if the caller gave a
// field; the default one has an empty slot.
Widget Animated(Widget widget, const Tween& tween, TweenAnimation::Trigger trigger, Field<TweenAnimation> field = {}) {
    auto& animation = widget.node().Add<TweenAnimation>(Tween(tween).InRealTime(), trigger);
    if (field.slot) *field.slot = &animation;
    return widget;
}

Widget Looping(Widget widget, Tween tween) {
    return Animated(std::move(widget), tween.Loop(), TweenAnimation::Trigger::WhenShown);
}

// Grows from 0.6 to full size in a quarter of a second; OutBack overshoots a little before it
// settles.
Tween PopOf(const Widget& widget) {
    return Tween(widget.node()).ScaleTo(1, 0.25f, Ease::OutBack).From(0.6f);
}

}  // namespace

Widget Text(const TextStyle& style, std::string_view key) {
    Widget text;
    Label& label = text.node().Add<Label>(style);
    if (!key.empty()) label.SetKey(std::string(key));
    return text;
}

Widget Banner(std::string_view key) {
    return Text({.size = 96, .color = kText, .outline = 11, .outlineColor = kInk}, key);
}

Widget Title(std::string_view key) {
    return Text({.size = 64, .color = kText, .outline = 8, .outlineColor = kInk}, key);
}

Widget Heading(std::string_view key) {
    return Text({.size = 52, .color = kText, .outline = 7, .outlineColor = kInk}, key);
}

Widget Caption(std::string_view key) {
    return Text({.size = 36, .color = kText, .outline = 6, .outlineColor = kInk}, key);
}

Widget Line(std::string_view key) {
    return Text({.size = 44, .color = kText}, key);
}

// Built on Line, so a change to Line's style changes this too.
Widget Body(std::string_view key) {
    return Line(key).Wrapped();
}

Widget Note(std::string_view key) {
    return Text({.size = 38, .color = kMuted, .wraps = true}, key);
}

Widget Icon(std::string_view sprite, float side) {
    return Picture(sprite).Size(side);
}

Widget Icon(float side) {
    return Widget().With<Image>().Size(side);
}

Widget Picture(std::string_view sprite) {
    return Widget().With<Image>(FindSprite(sprite));
}

// The type's number is the index, so the names must stay in the order of ResType, and a new type
// needs its name at the same place: 4 gives Icon_DungeonTicket.
const Sprite* ResourceSprite(ResType type) {
    static constexpr std::string_view kNames[] = {
        "Icon_Gold",          "Icon_Gem",           "Icon_Stone",    "Icon_Dust",          "Icon_DungeonTicket",
        "Icon_Spirit_0",      "Icon_Spirit_1",      "Icon_Spirit_2", "Icon_Material_1001", "Icon_Material_1002",
        "Icon_Material_1003", "Icon_Material_1004", "Icon_BlueCoin"};
    return FindSprite(kNames[static_cast<int>(type)]);
}

// The least width keeps pills with short numbers from shrinking below 200. The number itself stays
// empty until code fills the bound label.
Widget Amount(ResType type, Field<Label> amount) {
    return Rounded(kInk.WithAlpha(0.55f), Box::kRound)
        .Add(Row(Widget().With<Image>(ResourceSprite(type)).Size(64), Line().Bind(amount)).Gap(kSmallGap))
        .Pad(Insets{14, 2, 26, 2})
        .MinSize(200, 0)
        .Align(kCentre);
}

Widget Rounded(Color color, float radius) {
    return Widget().With<Box>(color, radius);
}

Widget Outlined(Color color, float radius) {
    return Widget().With<Box>(color, radius, kOutline, kInk);
}

Widget Card(Widget content) {
    return Rounded(kCard, 28).Pad(24).Add(std::move(content));
}

Widget Well(Widget content) {
    return Rounded(kInk).Pad(24).Add(std::move(content));
}

Widget Pill(Widget content) {
    return Outlined(kPanel, Box::kRound).Pad(36, 12).Add(std::move(content));
}

Widget Divider() {
    return Rounded(kMuted.WithAlpha(0.2f), 2).Height(4);
}

// The name grows to take the spare width, which pushes the value to the right edge.
Widget Entry(Widget name, Widget value) {
    return Row(name.TextAlign(0).Grow(), value.AlignY(0.5f));
}

// Two layers: the outer box is the dark surface and keeps its padding in place, while the column
// inside it scrolls.
Widget List(Widget content) {
    Widget list = Rounded(kInk).Pad(0, 10).Add(
        Column(std::move(content)).Justify(0).Pad(22, 12).With<ScrollList>().Named("List"));
    // Set on the outer box, not on the column that scrolls.
    list.node().EditStyle().yields = true;
    return list;
}

// The fixed width gives the wrapping text a line length, and Float keeps the hint from taking a
// place among the rows.
Widget EmptyHint(std::string_view key) {
    return Note(key).Width(900).Float(kCentre);
}

// The margin leaves a rim of 6 of the dark surface around the bar. With a label bound the gauge is
// 52 tall instead of 32, to make room for the caption, which is added after the bar to stand over
// it.
Widget Gauge(Field<Graphic> fill, Color color, Field<Label> text) {
    Widget bar = Rounded(kWhite, Box::kRound).Colored(color).Bind(fill).Margin(6);
    Widget gauge = Rounded(kInk, Box::kRound).Add(std::move(bar)).Height(text.slot ? 52 : 32);
    if (text.slot) gauge.Add(Caption().Bind(text).Margin(Insets{12, 0, 12, 0}));
    return gauge;
}

Widget Pop(Widget widget, Field<TweenAnimation> animation) {
    // The tween is made before the widget is moved from, as it needs the widget's node.
    const Tween pop = PopOf(widget);
    return Animated(std::move(widget), pop, TweenAnimation::Trigger::ByHand, animation);
}

// Plays when the widget is shown, so one that starts hidden pops at the moment it is switched on.
Widget PopsIn(Widget widget, Field<TweenAnimation> animation) {
    const Tween pop = PopOf(widget);
    return Animated(std::move(widget), pop, TweenAnimation::Trigger::WhenShown, animation);
}

// Swells by 8 percent and back in 1.2 seconds. It ends at the scale it began with, so the loop has
// no jump.
Widget Pulsing(Widget widget) {
    Tween pulse(widget.node());
    pulse.ScaleTo(1.08f, 0.6f, Ease::InOutSine).From(1).ScaleTo(1, 0.6f, Ease::InOutSine);
    return Looping(std::move(widget), pulse);
}

// Moves 14 units and back in 1.6 seconds, ending where it started for the same reason.
Widget Bobbing(Widget widget) {
    Tween bob(widget.node());
    bob.MoveTo({0, -14, 0}, 0.8f, Ease::InOutSine).From(0).MoveTo({}, 0.8f, Ease::InOutSine);
    return Looping(std::move(widget), bob);
}

// The linear ease keeps the speed even, and 360 degrees looks the same as 0, so the seam between
// turns does not show.
Widget Spinning(Widget widget, float secondsPerTurn) {
    Tween spin(widget.node());
    spin.RotateTo(360, secondsPerTurn, Ease::Linear).From(0);
    return Looping(std::move(widget), spin);
}

}  // namespace mirelo::kit
