// The wide row of an offer that can be taken only so many times.
#pragma once

#include "shell/kit/basics.h"

namespace mirelo::shop {

// `tags` are the faces of its button, of which the row shows one at a time.
Widget OfferRow(Color color, Widget art, Widget words, Widget tags, Action take);

Widget AdTag();
Widget GreenTag(std::string_view key);
Widget NoneLeftTag(std::string_view key);

// How many are left, on a dark pill.
Widget StockPill(Widget content);

}  // namespace mirelo::shop
