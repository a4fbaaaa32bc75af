// The player's pointer and keys. Events are queued as they come and take effect at the start of the next frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/service.h"
#include "engine/scene/node.h"

namespace mirelo {

class Button;
class InputField;
class ScrollList;

class Input : public Service<Input> {
public:
    // Points are on the canvas.
    void PointerDown(Vec2 point);
    void PointerMove(Vec2 point);
    void PointerUp(Vec2 point);
    void Wheel(float notchesUp);
    void Back();
    void Type(std::string text);
    void Compose(std::string text);
    void Backspace();
    void Submit();

    bool BackPressed() const { return backPressed; }  // in this frame
    Node* FocusedNode() const;                        // the input field that is being typed in
    void Focus(InputField& field);                    // as a press on it would

private:
    friend class Engine;
    void Dispatch();
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void Edit(std::function<void(InputField&)> edit);

    std::vector<std::function<void()>> queue;
    Handle<Button> pressed;
    Handle<ScrollList> list;
    Handle<InputField> focused;
    Vec2 pointer{}, pressedAt{};
    bool isDown = false, isDragging = false, backPressed = false;
    bool hasActed = false;  // a button has, in this frame
};

}  // namespace mirelo
