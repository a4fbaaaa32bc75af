#include "engine/ui/input_field.h"

#include "engine/draw/painter.h"

namespace mirelo {

void InputField::SetText(std::string_view text) {
    typed.clear();
    Insert(text);
}

void InputField::SetFocused(bool on) {
    focused = on;
    // A syllable that is still being composed is what the player sees in the field, so it is kept.
    if (!on && !composing.empty()) Insert(std::string(composing));
    Refresh();
}

void InputField::Insert(std::string_view text) {
    for (const char32_t character : DecodeUtf8(text)) {
        if (character >= U' ' && std::ssize(typed) < maxCharacters) typed += character;
    }
    Compose({});
    changed.emit();
}

void InputField::Compose(std::string_view text) {
    composing = text;
    Refresh();
}

void InputField::Erase() {
    if (typed.empty() || !composing.empty()) return;
    typed.pop_back();
    Refresh();
    changed.emit();
}

void InputField::Refresh() {
    label.SetText(Text() + composing);
    placeholder.SetActive(typed.empty() && composing.empty());
}

void InputField::DrawOverChildren(Painter& painter) {
    constexpr Microseconds kBlink = 500'000;
    if (!focused || Time::Now(Clock::Real) / kBlink % 2) return;
    // After what is typed, or in an empty field before the hint.
    Label* hint = placeholder.IsActive() ? placeholder.Get<Label>() : nullptr;
    Label& beside = hint ? *hint : label;
    const Vec2 fitted = beside.FittedSizeAndWidth();
    const Rect room = beside.node().LocalRect();
    const float start = room.min.x + (room.Size().x - fitted.y) * beside.Style().align;
    painter.state.transform = beside.node().ToCanvas();
    painter.FillRounded(Rect::Around({hint ? start - 10 : start + fitted.y + 6, 0}, {5, fitted.x * 1.1f}), 2,
                        label.color);
}

}  // namespace mirelo
