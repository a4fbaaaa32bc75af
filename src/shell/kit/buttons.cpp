/*
 * Builds the kit's pressable widgets by chaining onto shared pieces. PlateButton joins a drawn
 * Plate, a Button and padding, and the text, price, icon and tab variants vary its face, content
 * or size. Round buttons, the red dot, the lock overlays and the text field are composed without a
 * plate. No action is attached here, so callers set one on the widget they get back.
 */
#include "shell/kit/buttons.h"

namespace mirelo::kit {
namespace {

// Height of the darker strip under the face. Bottom paddings add it so that content stays off the
// lip: in PlateButton that is 10 + 16 = 26, against the 22 that outline and lip take up.
constexpr float kLip = 16;

class TabLight : public Visual {
public:
    explicit TabLight(std::function<bool()> isOpen) : isOpen(std::move(isOpen)) {}
    // Writes straight into the Plate, so the node must have one. The face colour given to
    // PlateButton lasts only until the first call.
    void Modify(ViewState&) override { node().Get<Plate>()->color = isOpen() ? kMain : kRaised; }

private:
    std::function<bool()> isOpen;
};

Widget TextButton(Color face, std::string_view key) {
    return PlateButton(face, Heading(key)).MinSize(kButtonWidth, 0).Height(kButtonHeight);
}

}  // namespace

void Plate::Draw(Painter& painter) {
    // Paints from back to front: ink over the whole rect, the lip inside the outline, then the
    // face over all but the lowest 16 units. The inner radius shrinks by the outline, 34 - 6 = 28,
    // to keep the corners concentric.
    const Rect rect = node().LocalRect(), inside = rect.Inset(kOutline);
    const Rect face = inside.Inset(Insets{0, 0, 0, kLip});
    const float radius = kRadius - kOutline;
    painter.FillRounded(rect, kRadius, kInk, kInk, true);
    const Color lip = color * Color{0.82f, 0.7f, 0.72f};
    painter.FillRounded(inside, radius, lip, lip, true);
    painter.FillRounded(face, radius, color.Mixed(kWhite, 0.1f), color);
    const Rect gloss = face.Inset(Insets{16, 8, 16, 0});
    // The radius of 8 is half the strip's height of 16, which rounds its ends fully. Brighter
    // faces get a stronger gloss, from 0.16 at luminance 0 to 0.38 at luminance 1, since white
    // hardly shows on them otherwise.
    painter.FillRounded({gloss.min, {gloss.max.x, gloss.min.y + 16}}, 8,
                        kWhite.WithAlpha(0.16f + 0.22f * color.Luminance()));
}

Widget PlateButton(Color face, Widget content) {
    return Widget().With<Plate>(face).With<Button>().Pad(Insets{26, 14, 26, 10 + kLip}).Add(std::move(content));
}

Widget MainButton(std::string_view key) {
    return TextButton(kMain, key);
}

Widget ConfirmButton(std::string_view key) {
    return TextButton(kConfirm, key);
}

Widget DangerButton(std::string_view key) {
    return TextButton(kDanger, key);
}

Widget PlainButton(std::string_view key) {
    return TextButton(kRaised, key);
}

// Without a key the minimum width drops to 0 and the button shrinks to its price. The height is a
// minimum rather than fixed, so that a heading above the price has room.
Widget PriceButton(std::string_view key, ResType type, Field<Label> price, Color face) {
    Widget content = Column().Gap(2).Pad(0, 4);
    if (!key.empty()) content.Add(Heading(key));
    return PlateButton(face, content.Add(Amount(type, price)))
        .MinSize(key.empty() ? 0 : kButtonWidth, kButtonHeight)
        .AlignY(0.5f);
}

Widget IconButton(std::string_view sprite, Color face) {
    return PlateButton(face, Picture(sprite)).Pad(Insets{20, 16, 20, 12 + kLip}).Size(124);
}

Widget RoundButton(std::string_view sprite, std::string_view captionKey) {
    return Outlined(kRaised.Mixed(kWhite, 0.12f), Box::kRound)
        .Edit<Box>([](Box& box) { box.bottomColor = kPanel; })
        .With<Button>()
        .Size(136)
        .Add(Icon(sprite, 108).Offset({0, -4}), Caption(captionKey).Width(220).Float(kBottom, {0, 28}));
}

// Without a sprite the caption is larger, 44 against 38, and the tab lower, 130 against 180. Grow
// lets the tabs share the width of their row.
Widget Tab(std::string_view key, std::string_view sprite, std::function<bool()> isOpen) {
    Widget content = Column().Gap(0);
    if (!sprite.empty()) content.Add(Icon(sprite, 88));
    content.Add(Text({.size = sprite.empty() ? 44.f : 38.f, .color = kText, .outline = 6, .outlineColor = kInk}, key));
    return PlateButton(kRaised, std::move(content))
        .Pad(Insets{14, 12, 14, 6 + kLip})
        .With<TabLight>(std::move(isOpen))
        .Height(sprite.empty() ? 130 : 180)
        .Grow();
}

Widget TabBar(std::vector<Widget> tabs) {
    return Row(std::move(tabs)).Gap(kSmallGap);
}

Widget RedDot(Field<Node> field) {
    return Widget("Noti")
        .With<Box>(kDanger, Box::kRound, 5, kText)
        .Size(42)
        .Float(kTopRight, {8, -8})
        .Bind(field)
        .Hidden();
}

Widget LockOverlay(float radius, float padlockX) {
    return Rounded(kInk.WithAlpha(0.78f), radius)
        .With<Button>(Button::Feedback::None)
        .Cover()
        .Add(Icon("Kit_lock", kSmallIcon).AlignX(padlockX));
}

Widget CornerLockOverlay() {
    return Rounded(kInk.WithAlpha(0.78f), kRadius)
        .With<Button>(Button::Feedback::None)
        .Cover()
        .Add(Outlined(kRaised, Box::kRound).Size(76).Add(Icon("Kit_lock", 52)).Float(kTopRight, {22, -44}));
}

Widget TextField(Field<InputField> field, std::string_view hintKey, int maxCharacters) {
    Label* text = nullptr;
    Node* hint = nullptr;
    // Building the well fills both pointers through the binds, so it has to be finished before the
    // next statement dereferences them. The Stack lays hint and text over the same place.
    Widget box = Well(Stack(Note(hintKey).Bind(FIELD(hint)), Heading().Bind(FIELD(text)))).Height(kButtonHeight);
    return box.With<InputField>(*text, *hint, maxCharacters).Bind(field);
}

}  // namespace mirelo::kit
