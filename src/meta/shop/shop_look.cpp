/*
 * Composes the shop's cards, price tags, banners and pages out of kit widgets. Showcase is the
 * base that ProductCard and Banner build on, and both PriceTag forms end in Tag. The functions
 * keep no state: what changes later is reached through the fields that callers pass in to be
 * bound.
 */
#include "meta/shop/shop_look.h"

#include "shell/kit/kit.h"

namespace mirelo::shop {
namespace {

// Shared by every Tag, so a price with an icon stands as high as one without.
constexpr float kTagHeight = 116;

}  // namespace

Widget Showcase(Color color) {
    // The radius is smaller by the outline's width, which keeps the inner corners parallel to the
    // outer ones.
    Widget face = kit::Rounded(color.Mixed(kit::kInk, 0.22f), kit::kRadius - kit::kOutline).Edit<Box>([&](Box& box) {
        box.bottomColor = color.Mixed(kit::kDeep, 0.74f);
    });
    // The lighter outer box shows only as a rim, since the face covers the rest up to a margin of
    // kOutline.
    return kit::Rounded(color.Mixed(kWhite, 0.15f)).Pad(kit::kGap).Add(face.Cover().Margin(kit::kOutline));
}

Widget Art(Field<Image> icon, float side) {
    // The glow and the rays are larger than the picture, yet the layout counts only side: at 288
    // the glow is about 389 wide and spills over the edges.
    return Stack(kit::Icon("Fx_glow", side * 1.35f).Colored(kWhite.WithAlpha(0.4f)).Float(kCentre),
                 kit::Rays(side * 1.3f, kWhite).Colored(kWhite.WithAlpha(0.22f)), kit::Icon(side).Bind(icon))
        .Size(side);
}

Widget Tag(Color face, Widget content) {
    return Widget().With<kit::Plate>(face).Pad(Insets{20, 8, 20, 22}).Height(kTagHeight).Add(std::move(content));
}

Widget PriceTag(Field<Label> price, Color face) {
    return Tag(face, kit::Heading().Bind(price));
}

Widget PriceTag(Field<Label> price, ResType currency) {
    Widget icon = Widget().With<Image>(kit::ResourceSprite(currency)).Size(kit::kSmallIcon);
    return Tag(kit::kMain, Row(std::move(icon), kit::Heading().Bind(price)).Gap(kit::kSmallGap).Justify(0.5f));
}

Widget ProductCard(Color color, Field<Label> name, Field<Image> icon, Widget priceTag) {
    // The whole card is the Button, and the price tag has no press of its own. The name's fixed
    // height keeps the tags of neighbouring cards level.
    return Showcase(color).With<Button>().Add(
        Column(Art(icon), kit::Heading().Bind(name).Height(kit::kSmallIcon), std::move(priceTag)).Gap(0));
}

Widget ShelfTitle(std::string_view key) {
    return Row(kit::Divider().Grow(), kit::Heading(key).Colored(kit::kMain), kit::Divider().Grow())
        .Gap(kit::kLargeGap)
        .Margin(Insets{0, kit::kGap, 0, 0});
}

Widget Banner(Color color, std::string_view titleKey, std::string_view textKey, Widget picture) {
    Widget words = Column(kit::Title(titleKey).TextAlign(0), kit::Body(textKey).TextAlign(0)).Gap(kit::kSmallGap);
    return Showcase(color).Add(Row(words.Margin(kit::kGap).Grow(), picture.AlignY(0.5f)));
}

Widget Shelf(std::vector<Widget> cards) {
    // Five cards make one full row and a second row of two.
    return Grid(3, std::move(cards)).Justify(0.5f);
}

constexpr float kManyTimes = 100;

Widget Page(Widget column) {
    return Column(kit::List(std::move(column).Justify(0).Fill(kManyTimes)).Grow());
}

}  // namespace mirelo::shop
