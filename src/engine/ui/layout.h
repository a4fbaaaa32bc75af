// Gives every active node its rectangle, from the styles of the tree. Only what has changed is worked out again.
#pragma once

#include "engine/scene/node.h"

namespace mirelo {

class Layout {
public:
    static void Run(Node& root, Vec2 size);

private:
    static Vec2 Measure(Node& node, float maxWidth);
    static Vec2 MeasureWithMargin(Node& node, float maxWidth);
    static void Place(Node& node, Rect room);
    static void Arrange(Node& node, Vec2 size);

    // Each works out its children's rooms within `inner` and returns the size they need. Only with `place` does
    // the height of `inner` count, and are the children put there.
    static Vec2 LayOutChildren(Node& node, const Rect& inner, bool place);
    static Vec2 LayOutStack(Node& node, const Rect& inner, bool place);
    static Vec2 LayOutRow(Node& node, const Rect& inner, bool place);
    static Vec2 LayOutColumn(Node& node, const Rect& inner, bool place);
    static Vec2 LayOutGrid(Node& node, const Rect& inner, bool place);
    static auto InFlow(Node& node);
};

}  // namespace mirelo
