// Walks the scene tree as the player sees it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/draw/visual.h"

namespace mirelo {

class View {
public:
    struct Hit {
        Visual* visual = nullptr;
        bool interactable = false;
    };

    static void Draw(Painter& painter);
    // Draws a subtree, shown or hidden, as it would be drawn if it were shown now.
    static void DrawAhead(Node& root, Painter& painter);
    // The subtrees whose sprites are read in the spare time after a picture, so that a press that shows one of them
    // finds them read (Painter::ReadAhead).
    static void ReadAheadOf(std::vector<Handle<Node>> roots) { aheadRoots = std::move(roots); }
    static const std::vector<Handle<Node>>& ReadAheadRoots() { return aheadRoots; }
    // Sprites read ahead at the size at which another is now shown: each is `{wanted, as}`.
    static void ReadAheadAlike(std::vector<std::pair<const Sprite*, const Sprite*>> pairs) {
        aheadAlike = std::move(pairs);
    }
    static const std::vector<std::pair<const Sprite*, const Sprite*>>& ReadAheadAlikePairs() { return aheadAlike; }
    // The topmost thing that catches the pointer at a point of the canvas.
    static Hit HitTest(Vec2 point);
    // Every node that is live and neither switched off by a canvas nor fully transparent, in drawing order.
    static void ForEachShown(const std::function<void(Node&)>& visit);

private:
    static ViewState RootState();
    // `ahead`: as if the subtree were shown.
    static bool Enter(Node& node, Space space, ViewState& state, bool ahead = false);
    static bool IsScrolledAway(const Node& node, const ViewState& state);
    static void Draw(Node& node, Space space, ViewState state, Painter& painter, bool ahead = false);
    static Hit HitTest(Node& node, Space space, ViewState state, Vec2 point);
    static void ForEachShown(Node& node, ViewState state, const std::function<void(Node&)>& visit);

    static inline std::vector<Handle<Node>> aheadRoots;
    static inline std::vector<std::pair<const Sprite*, const Sprite*>> aheadAlike;
};

}  // namespace mirelo
