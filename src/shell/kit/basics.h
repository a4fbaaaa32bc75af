// Texts, pictures and the surfaces that they stand on.
#pragma once

#include <string_view>

#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/widget.h"
#include "player/res_type.h"
#include "shell/kit/theme.h"

namespace mirelo::kit {

// Each shows the text of a key, or with none is filled by code. All shrink to fit; those that say so also wrap.
Widget Text(const TextStyle& style, std::string_view key = {});
Widget Banner(std::string_view key = {});   // 96, outlined: splashes
Widget Title(std::string_view key = {});    // 64, outlined
Widget Heading(std::string_view key = {});  // 52, outlined: names and buttons
Widget Caption(std::string_view key = {});  // 36, outlined: over pictures
Widget Line(std::string_view key = {});     // 44
Widget Body(std::string_view key = {});     // 44, wraps
Widget Note(std::string_view key = {});     // 38, muted, wraps

// A square picture, by the name of its sprite or filled by code.
Widget Icon(std::string_view sprite, float side);
Widget Icon(float side);
Widget Picture(std::string_view sprite);  // at its natural size, or smaller if it must be
const Sprite* ResourceSprite(ResType type);
Widget Amount(ResType type, Field<Label> amount);  // a resource's icon and a number, on a dark pill

Widget Rounded(Color color, float radius = kRadius);   // a plain box, to Add things to
Widget Outlined(Color color, float radius = kRadius);  // the same with the ink outline
Widget Card(Widget content);                           // a raised block: a row of a list, a section
Widget Well(Widget content);                           // a sunken block
Widget Pill(Widget content);
Widget Divider();
Widget Entry(Widget name, Widget value);  // a line of a table: the name at the left, the value at the right

// A well that scrolls. It is as tall as its content while there is room; with Grow() it takes all there is.
Widget List(Widget content);
Widget EmptyHint(std::string_view key);  // floats in the middle of a list and says how to fill it

// `fill->fillAmount` sets it. `text`, if given, stands over the bar.
Widget Gauge(Field<Graphic> fill, Color color = kMain, Field<Label> text = {});

// Motion, in real time. Pop keeps a tween for the code to restart; the others run whenever the widget is shown.
Widget Pop(Widget widget, Field<TweenAnimation> animation);
Widget PopsIn(Widget widget, Field<TweenAnimation> animation = {});
Widget Pulsing(Widget widget);
Widget Bobbing(Widget widget);
Widget Spinning(Widget widget, float secondsPerTurn);

}  // namespace mirelo::kit
