/*
 * Builds the bar along the top: the player's profile, the gold and the gems, each a badge with a
 * picture over its left end. It binds the labels that UpdateResourceStatus and NicknameUpdate
 * write to.
 */
#include "shell/kit/basics.h"
#include "shell/main_scene.h"
#include "shell/main_screen/measures.h"

namespace mirelo {
namespace {

constexpr float kPortrait = 156, kPurseIcon = 96;

// A pill with a picture over its left end.
Widget Badge(Widget picture, float pictureSide, Widget content, float height) {
    // The pill begins under the middle of the picture, and its padding clears the other half. For
    // an icon of 96 the pill starts at 48 and the content at 48 + 48 + 14 = 110, which is 14 past
    // the picture.
    return Stack(kit::Outlined(kit::kCard, height / 2)
                     .Pad(Insets{pictureSide / 2 + 14, 0, 30, 0})
                     .Add(std::move(content))
                     .Height(height)
                     .Margin(Insets{pictureSide / 2, 0, 0, 0}),
                 picture.Size(pictureSide).Align(kLeft));
}

// The icon's field may be empty, as for the gems. The gold's is bound because the gold effects fly
// to it.
Widget Purse(ResType type, Field<Image> icon, Field<Label> amount) {
    return Badge(Widget().With<Image>(kit::ResourceSprite(type)).Bind(icon), kPurseIcon,
                 kit::Text({.size = 48, .color = kit::kText, .align = 1}).Bind(amount), 88);
}

Widget Flash(Field<Label> label, TweenAnimation*& animation) {
    Widget flash = kit::Text({.size = 42, .color = kit::kMain, .outline = 7, .outlineColor = kit::kInk, .align = 1});
    Tween tween(flash.node());
    // Fades in while it moves into place, holds for 0.6 seconds and fades out. It ends at alpha 0,
    // so the label stays unseen until the next restart.
    tween.FadeTo(1, 0.1f).From(0.4f).With().MoveTo({}, 0.2f).From({0, 18, 0}).Wait(0.6f).FadeTo(0, 0.3f);
    // Writes through the reference into the scene's GoldGetLabelTween, which UpdateResourceStatus
    // restarts.
    animation = &flash.node().Add<TweenAnimation>(tween);
    return flash.Bind(label).Size(280, 56).Float(kBottomRight, {-24, 24});
}

}  // namespace

Widget MainScene::MakeProfile() {
    Widget age = kit::Icon(96).Bind(FIELD(Image_RebirthGrade));
    age.Add(kit::Caption().Bind(FIELD(Label_Age)).Size(84, 46).Float(kBottom, {22, 8}));
    Widget power = Row(kit::Icon("Menu_power", 48),
                       kit::Text({.size = 40, .color = kit::kMain, .align = 0}).Bind(FIELD(Label_Power)).Grow());
    Widget words = Column(kit::Line().TextAlign(0).Bind(FIELD(Label_UserName)).Height(52), power.Gap(6).Height(48));
    return Badge(kit::Picture("Portrait_hero"), kPortrait, Row(words.Gap(0).Grow(), std::move(age)).Gap(4), 128);
}

Widget MainScene::MakeResourceStatus() {
    return Row(MakeProfile().Grow(1.75f),
               Purse(ResType::Gold, FIELD(Image_Gold), FIELD(Label_Gold))
                   .Add(Flash(FIELD(Label_GoldGet), GoldGetLabelTween))
                   .Grow(1.06f),
               Purse(ResType::Gem, {}, FIELD(Label_Gem)).Grow())
        .Named("ResourceStatus")
        .Pad(Insets{kEdgeMargin - 8, 24, kEdgeMargin, 20})
        .Height(kResourceBarHeight)
        .AlignY(0);
}

}  // namespace mirelo
