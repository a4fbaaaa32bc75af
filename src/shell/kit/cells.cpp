/*
 * Builds the square cells for items and the marks and effects laid over them. A Cell stacks frame,
 * grade face, icon and optional stars in drawing order, and hands each to the caller through its
 * field. Measures inside the cell mostly follow its side, so one cell serves several sizes.
 * ShineEffect stores just its start time and works out each frame of the glint from the real time
 * elapsed since.
 */
#include "shell/kit/cells.h"

namespace mirelo::kit {
namespace {

constexpr float kCellRadius = 32;

// A rim in the grade's colour around a darker field with a soft disc.
class GradeFace : public Graphic {
public:
    void Draw(Painter& painter) override {
        const Rect rect = node().LocalRect();
        // The rim is 4% of the side, kept between 5 and 10: a side of 100 gives 4, raised to 5,
        // while 272 gives 10.88, cut to 10.
        const float side = rect.Size().x, rim = std::clamp(side * 0.04f, 5.f, 10.f);
        // The 4 taken off the radius matches the margin that Cell puts around this face, which
        // keeps its corners concentric with the frame's. The next fill takes off the rim for the
        // same reason.
        painter.FillRounded(rect, kCellRadius - 4, color, color, true);
        painter.FillRounded(rect.Inset(rim), kCellRadius - 4 - rim, color.Mixed(kInk, 0.58f), color.Mixed(kInk, 0.36f));
        painter.FillRounded(rect.Inset(side * 0.17f), Box::kRound, color.WithAlpha(0.45f));
    }
};

// Keeps its node a fixed share of the cell, whatever size that has.
class ShareOfCell : public Visual {
public:
    explicit ShareOfCell(float share) : share(share) {}
    // Works through the view's transform, so nothing has to be measured when the cell's size
    // changes.
    void Modify(ViewState& state) override { state.transform.Scale(Vec2(share)); }

private:
    float share;
};

}  // namespace

Widget Cell(const CellFields& fields, Color color) {
    Widget cell = Widget().Aspect(1).Add(Rounded(kInk, kCellRadius).Bind(fields.frame),
                                         Widget().With<GradeFace>().Colored(color).Bind(fields.grade).Margin(4),
                                         Widget().With<Image>().With<ShareOfCell>(0.8f).Bind(fields.icon));
    // Stars are built only for a caller that passed a field for them; they cannot be switched on
    // later in a cell made without one.
    if (fields.stars.slot)
        cell.Add(Widget().With<Image>().Bind(fields.stars).Height(42).AlignY(1).Margin(Insets{6, 0, 6, 2}));
    return cell;
}

Widget EmptyCell(std::string_view sprite) {
    return Rounded(kPanel, kCellRadius).Aspect(1).Add(Picture(sprite).With<ShareOfCell>(0.45f));
}

const Sprite* StarGrade(int count) {
    // Counts out of range take the nearest sprite: -1 gives Kit_stars_0 and 9 gives Kit_stars_7.
    return FindSprite("Kit_stars_" + std::to_string(std::clamp(count, 0, 7)));
}

Widget EquippedMark() {
    return Icon("Kit_equipped", 64).Float(kTopLeft, {-10, -10});
}

Widget LockedMark() {
    return Outlined(kRaised, Box::kRound).Size(64).Add(Icon("Kit_lock", 42)).Float(kTopLeft, {-10, -10});
}

Widget CheckMark() {
    return Icon("Kit_check", kSmallIcon).Float(kTopRight, {10, -10});
}

void ShineEffect::Play() {
    SetEnabled(true);
    // Sweeps are counted from this moment, so calling it during a sweep starts over from the left.
    playedAt = Time::Now(Clock::Real);
}

void ShineEffect::Draw(Painter& painter) {
    constexpr double kPeriod = 2.2, kSweep = 0.6;
    // A sweep takes the first 0.6 s of each 2.2 s, and the rest is a pause. At 0.3 s progress is
    // 0.5, at 1 s it is past 1 and nothing is drawn, and at 2.5 s it is 0.5 again.
    const auto progress = static_cast<float>(std::fmod(Time::SecondsSince(playedAt, Clock::Real), kPeriod) / kSweep);
    if (progress >= 1) return;
    const Rect rect = node().LocalRect().Inset(10);
    const float lean = rect.Size().y * 0.4f, width = rect.Size().y * 0.25f;
    // At 0 the band's rightmost point, x + lean + width, is just at the left edge; at 1 its
    // leftmost, x - width, is just at the right edge. The glint therefore enters and leaves
    // without a jump.
    const float x = std::lerp(rect.min.x - lean - width, rect.max.x + width, progress);
    const auto corner = [&](float at, float y, float alpha) {
        // Clamping flattens the band against the sides instead of letting it spill out of the
        // rect.
        return Painter::Corner{{std::clamp(at, rect.min.x, rect.max.x), y}, {}, kWhite.WithAlpha(alpha)};
    };
    // Two quads share the bright slanted line in the middle and fade to nothing on either side of
    // it.
    for (const float side : {-width, width}) {
        painter.FillQuad({corner(x + lean, rect.min.y, 0.55f), corner(x + lean + side, rect.min.y, 0),
                          corner(x + side, rect.max.y, 0), corner(x, rect.max.y, 0.55f)});
    }
}

Widget Shine(Field<ShineEffect> field) {
    return Embed(field).Cover().Edit<ShineEffect>([](ShineEffect& shine) { shine.SetEnabled(false); });
}

Widget Rays(float side, Color color) {
    return Spinning(Icon("Fx_rays", side).Colored(color.WithAlpha(0.55f)).Float(kCentre), 14);
}

}  // namespace mirelo::kit
