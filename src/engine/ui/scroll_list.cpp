/*
 * Input moves the list through Grab, Drag and Spin, and Update turns the speed they leave into
 * inertia. MoveBy makes the actual change of offset, within what Travel allows; Modify pulls the
 * offset back when the content has become shorter.
 */
#include "engine/ui/scroll_list.h"

#include "engine/draw/painter.h"
#include "engine/scene/engine.h"

namespace mirelo {
namespace {

constexpr float kSpeedKeptEachFrame = 0.92f;
constexpr float kRestingSpeed = 20;
constexpr float kSpeedPerNotch = 1100;

}  // namespace

// How far the list can scroll, as it was last laid out.
float ScrollList::Travel() const {
    // Starting from the list's own bottom keeps the result from going below zero when the content
    // is short.
    float bottom = node().LocalRect().max.y;
    for (int i = 0; i < node().ChildCount(); ++i) {
        const Node& child = node().Child(i);
        if (child.IsActive()) bottom = std::max(bottom, child.RectInParent().max.y + node().Style().padding.bottom);
    }
    return bottom - node().LocalRect().max.y;
}

void ScrollList::MoveBy(float distance) {
    // Travel reads the children's rectangles, so the layout must be current first.
    Engine::Instance().EnsureLayout();
    const float wanted = Offset() + distance;
    node().scroll.y = std::clamp(wanted, 0.f, Travel());
    // Hitting either end stops the inertia.
    if (Offset() != wanted) speed = 0;
}

void ScrollList::ScrollTo(float offset) {
    speed = 0;
    MoveBy(offset - Offset());
}

void ScrollList::ScrollIntoView(const Node& descendant) {
    // Stays in place, but stops the inertia and brings the layout up to date before rectangles are
    // read.
    ScrollTo(Offset());
    const Affine own = node().ToCanvas();
    const Rect target = descendant.CanvasRect(), view = node().LocalRect().Inset(node().Style().padding);
    const float above = own.Unapply(target.min).y - view.min.y, below = own.Unapply(target.max).y - view.max.y;
    // Moves down just enough to show the target's bottom, but never past its top. In a view from 0
    // to 500, a target at 450 to 600 moves it by 100; one at 100 to 700 also by 100, not 200.
    if (std::isfinite(above)) MoveBy(above < 0 ? above : std::clamp(below, 0.f, above));
}

void ScrollList::Grab() {
    grabbed = true;
    speed = dragged = 0;
}

void ScrollList::Drag(float down) {
    dragged -= down;
    MoveBy(-down);
}

void ScrollList::Spin(float notchesUp) {
    speed -= notchesUp * kSpeedPerNotch;
}

void ScrollList::Update() {
    const float seconds = Time::Delta(Clock::Real);
    if (grabbed) {
        // Averaging with the previous speed smooths the throw that follows LetGo.
        speed = (speed + std::exchange(dragged, 0) / seconds) / 2;
    } else if (std::abs(speed) > kRestingSpeed) {
        MoveBy(speed * seconds);
        speed *= kSpeedKeptEachFrame;
    }
}

void ScrollList::OnDisable() {
    speed = 0;
    grabbed = false;
}

void ScrollList::Modify(ViewState& state) {
    Mask::Modify(state);
    node().scroll.y = std::min(Offset(), Travel());  // rows may have gone
}

void ScrollList::DrawOverChildren(Painter& painter) {
    constexpr float kWidth = 8, kMargin = 4, kEnds = 20;
    const float travel = Travel();
    if (travel < 1) return;
    const Rect track = node().LocalRect().Inset(Insets{0, kEnds, kMargin, kEnds});
    // The bar's share of the track is the visible share of the content: room 400 and travel 400
    // give 200. It is at least 60 unless the track is shorter.
    const float room = track.Size().y, length = std::min(room, std::max(60.f, room * room / (room + travel)));
    const float top = track.min.y + (room - length) * Offset() / travel;
    painter.FillRounded({{track.max.x - kWidth, top}, {track.max.x, top + length}}, kWidth, kWhite.WithAlpha(0.3f));
}

}  // namespace mirelo
