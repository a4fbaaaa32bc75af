/*
 * Runs a button's actions and keeps its held state, which sinks the view and widens the area that
 * catches the pointer.
 */
#include "engine/ui/button.h"

namespace mirelo {
namespace {

constexpr float kSmallestTarget = 120;

}  // namespace

void Button::Press() {
    if (!interactable) return;
    // Copies, because an action may refill the row that this button belongs to.
    const auto own = action;
    const auto further = listeners;
    if (own) own();
    for (const auto& listener : further) listener();
}

void Button::SetHeld(bool on) {
    // A disabled button can still be let go, though not newly held.
    if (on == held || (on && !interactable)) return;
    held = on;
    heldChanged.emit(on);
}

void Button::Modify(ViewState& state) {
    if (feedback == Feedback::None) return;
    state.grey |= !interactable;
    if (!held) return;
    state.transform.Translate({0, 6});
    state.tint = state.tint * Color{0.88f, 0.88f, 0.92f};
}

bool Button::Catches(Vec2 point) const {
    const Vec2 size = node().LocalRect().Size();
    // A 40 by 200 button catches 120 by 200, and 180 by 260 while held.
    const Rect target = Rect::Around({}, {std::max(size.x, kSmallestTarget), std::max(size.y, kSmallestTarget)});
    return target.Inset(held ? -kSmallestTarget / 4 : 0).Contains(point);
}

}  // namespace mirelo
