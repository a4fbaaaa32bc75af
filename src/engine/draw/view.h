// Walks the scene tree as the player sees it.
#pragma once

#include <functional>

#include "engine/draw/visual.h"

namespace mirelo {

class View {
public:
    struct Hit {
        Visual* visual = nullptr;
        bool interactable = false;
    };

    static void Draw(Painter& painter);
    // The topmost thing that catches the pointer at a point of the canvas.
    static Hit HitTest(Vec2 point);
    // Every node that is live and neither switched off by a canvas nor fully transparent, in drawing order.
    static void ForEachShown(const std::function<void(Node&)>& visit);

private:
    static ViewState RootState();
    static bool Enter(Node& node, Space space, ViewState& state);
    static bool IsScrolledAway(const Node& node, const ViewState& state);
    static void Draw(Node& node, Space space, ViewState state, Painter& painter);
    static Hit HitTest(Node& node, Space space, ViewState state, Vec2 point);
    static void ForEachShown(Node& node, ViewState state, const std::function<void(Node&)>& visit);
};

}  // namespace mirelo
