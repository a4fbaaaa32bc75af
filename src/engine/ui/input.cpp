#include "engine/ui/input.h"

#include "engine/draw/view.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"

namespace mirelo {
namespace {

constexpr float kDragDistance = 32;
constexpr float kFlyingSpeed = 800;  // units a second

ScrollList* ListAround(const View::Hit& hit) {
    return hit.visual && hit.interactable ? hit.visual->node().GetInParents<ScrollList>() : nullptr;
}

}  // namespace

void Input::PointerDown(Vec2 point) {
    queue.emplace_back([=, this] { Press(point); });
}

void Input::PointerMove(Vec2 point) {
    queue.emplace_back([=, this] { Move(point); });
}

void Input::PointerUp(Vec2 point) {
    queue.emplace_back([=, this] { Release(point); });
}

void Input::Wheel(float notchesUp) {
    queue.emplace_back([=, this] {
        if (ScrollList* under = ListAround(View::HitTest(pointer))) under->Spin(notchesUp);
    });
}

void Input::Back() {
    queue.emplace_back([this] { backPressed = true; });
}

void Input::Type(std::string text) {
    Edit([text = std::move(text)](InputField& field) { field.Insert(text); });
}

void Input::Compose(std::string text) {
    Edit([text = std::move(text)](InputField& field) { field.Compose(text); });
}

void Input::Backspace() {
    Edit(&InputField::Erase);
}

void Input::Submit() {
    Edit([](InputField& field) { field.submitted.emit(); });
}

void Input::Edit(std::function<void(InputField&)> edit) {
    queue.emplace_back([this, edit = std::move(edit)] {
        if (FocusedNode()) edit(*focused);
    });
}

Node* Input::FocusedNode() const {
    return focused && focused->IsFocused() ? &focused->node() : nullptr;
}

void Input::Focus(InputField& field) {
    if (focused && focused.Get() != &field) focused->SetFocused(false);
    focused = &field;
    field.SetFocused(true);
}

void Input::Dispatch() {
    backPressed = hasActed = false;
    for (const auto& event : std::exchange(queue, {})) event();
}

void Input::Press(Vec2 point) {
    // The system may have kept the end of the last press from us.
    if (pressed) pressed->SetHeld(false);
    if (list) list->LetGo();
    pointer = pressedAt = point;
    isDown = true;
    isDragging = false;

    const View::Hit hit = View::HitTest(point);
    Visual* target = hit.interactable ? hit.visual : nullptr;
    if (focused && focused.Get() != target) focused->SetFocused(false);
    focused = dynamic_cast<InputField*>(target);
    if (focused) focused->SetFocused(true);
    list = ListAround(hit);
    // A touch that catches a flying list is not meant for the row that happens to pass.
    const bool catchesList = list && std::abs(list->speed) > kFlyingSpeed;
    if (list) list->Grab();
    pressed = catchesList ? nullptr : dynamic_cast<Button*>(target);
    if (pressed) pressed->SetHeld(true);
}

void Input::Move(Vec2 point) {
    const Vec2 step = point - std::exchange(pointer, point);
    if (!isDown) return;
    if (!isDragging && std::hypot(point.x - pressedAt.x, point.y - pressedAt.y) > kDragDistance) {
        isDragging = true;
        if (const auto button = std::exchange(pressed, nullptr)) button->SetHeld(false);
    }
    if (isDragging && list) list->Drag(step.y);
}

void Input::Release(Vec2 point) {
    Move(point);
    isDown = false;
    if (const auto held = std::exchange(list, nullptr)) held->LetGo();
    const auto button = std::exchange(pressed, nullptr);
    if (!button || !button->IsHeld()) return;
    // Something may have opened over the button while it was held.
    const View::Hit hit = View::HitTest(point);
    button->SetHeld(false);
    if (!button || hit.visual != button.Get() || !hit.interactable) return;
    // A second press in one frame was aimed at a screen that the first has changed, and must not pay again.
    if (!std::exchange(hasActed, true)) button->Press();
}

}  // namespace mirelo
