// How a node wants to be placed, and how it places its children. Widget has the short way to say all of it.
#pragma once

#include <optional>

#include "engine/base/geometry.h"

namespace mirelo {

enum class Flow {
    Stack,  // on top of each other
    Row,
    Column,
    Grid,
    Free,  // each at its own size, with its `position` counted from this node's centre
};

struct LayoutStyle {
    // As a parent.
    Flow flow = Flow::Stack;
    Insets padding;
    float gap = 0;
    float justify = 0.5f;  // where a row or column puts children that do not fill it: 0 the start, 1 the end
    int columns = 1;

    // As a child. Without a size or an alignment, a node is stretched over the room it is given.
    std::optional<float> width, height;
    std::optional<float> alignX, alignY;  // 0 left or top, 1 right or bottom
    Vec2 minSize{};
    float aspect = 0;  // if set, height = width / aspect
    Insets margin;
    float grow = 0;         // its share of what a row or column has left
    bool yields = false;    // gives up height when a column is too short
    float fills = 0;        // takes up to this share of its own height more when a column has room to spare
    bool floating = false;  // outside the parent's flow and padding, and no part of its size
};

// What the last layout made of a node.
struct LayoutResult {
    Vec2 centre{};  // from the parent's centre
    Vec2 size{};
    bool placed = false;
    bool needsMeasure = true, needsArrange = true;
    float measuredFor = 0;
    Vec2 measured{};
};

}  // namespace mirelo
