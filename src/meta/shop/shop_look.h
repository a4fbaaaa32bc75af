// The pieces that the shop's shelves are made of.
#pragma once

#include "engine/ui/button.h"
#include "shell/kit/basics.h"

namespace mirelo::shop {

inline constexpr float kArtSide = 288, kRowArtSide = 240;

// A box that glows in a colour from the top.
Widget Showcase(Color color);

// A product's picture in a pool of light.
Widget Art(Field<Image> icon, float side = kArtSide);

// The plate at the foot of a card, which looks like its button. With `currency` it bears that icon.
Widget Tag(Color face, Widget content);
Widget PriceTag(Field<Label> price, Color face = kit::kConfirm);
Widget PriceTag(Field<Label> price, ResType currency);

// An upright card that is pressed as a whole: give it OnPress.
Widget ProductCard(Color color, Field<Label> name, Field<Image> icon, Widget priceTag);

// A heading between two rules.
Widget ShelfTitle(std::string_view key);

// The top of a shelf: a title and a line at the left, and something to look at on the right.
Widget Banner(Color color, std::string_view titleKey, std::string_view textKey, Widget picture);

// Cards side by side, three to a row.
Widget Shelf(std::vector<Widget> cards);

// All of a tab: a list that scrolls where it is too long, and where it is short lets the rows that Fill grow.
Widget Page(Widget column);

}  // namespace mirelo::shop
