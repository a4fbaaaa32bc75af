// Keeps its full-screen node clear of notches and system bars at the top and the bottom.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/screen.h"

namespace mirelo {

class SafeArea : public Component {
public:
    Node* rt = nullptr;

    static void ApplySafeAreaPosition(Node& rt) {
        const Screen& screen = Screen::Instance();
        Insets& margin = rt.EditStyle().margin;
        margin.top = screen.SafeArea().min.y;
        margin.bottom = screen.CanvasSize().y - screen.SafeArea().max.y;
    }

    void Awake() override {
        rt = &node();
        ApplySafeAreaPosition(*rt);
    }
};

}  // namespace mirelo
