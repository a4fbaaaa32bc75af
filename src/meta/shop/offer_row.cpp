/*
 * Assembles the row of a limited offer and the tags that serve as faces of its button. The art
 * comes first, the words take the spare width, and the tags get the width of a button. The press
 * belongs to the whole row, so the tags carry no action of their own.
 */
#include "meta/shop/offer_row.h"

#include "meta/shop/shop_look.h"

namespace mirelo::shop {

Widget OfferRow(Color color, Widget art, Widget words, Widget tags, Action take) {
    return Showcase(color)
        .Pad(kit::kLargeGap, kit::kGap)
        .Add(Row(std::move(art), words.Gap(kit::kSmallGap).AlignY(0.5f).Grow(),
                 tags.Width(kit::kButtonWidth).AlignY(0.5f))
                 .Gap(kit::kLargeGap))
        .OnPress(std::move(take));
}

Widget AdTag() {
    return Tag(
        kit::kConfirm,
        Row(kit::Icon("Menu_ad", kit::kSmallIcon), kit::Heading("common_free")).Gap(kit::kSmallGap).Justify(0.5f));
}

Widget GreenTag(std::string_view key) {
    return Tag(kit::kConfirm, kit::Heading(key));
}

// Muted text on the panel colour sets it apart from the two tags that can be claimed.
Widget NoneLeftTag(std::string_view key) {
    return Tag(kit::kPanel, kit::Line(key).Colored(kit::kMuted));
}

Widget StockPill(Widget content) {
    return kit::Pill(std::move(content)).Pad(kit::kLargeGap, kit::kSmallGap).AlignX(0);
}

}  // namespace mirelo::shop
