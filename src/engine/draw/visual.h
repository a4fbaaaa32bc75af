// The base of every component that is seen or touched. Drawing and hit-testing walk the tree in the same way.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace mirelo {

class Painter;

// What a node hands down to its subtree.
struct ViewState {
    Affine transform;
    Rect clip;  // on the canvas
    Color tint;
    Color flash = kClear;  // laid over sprites; its alpha is its strength
    Color glow = kClear;   // added to sprites
    bool grey = false;
    bool drawn = true;
    bool hearsPointer = true;
    bool interactable = true;
};

class Visual : public Component {
public:
    // Changes how this node and its subtree appear.
    virtual void Modify(ViewState& /*state*/) {}
    virtual void Draw(Painter& /*painter*/) {}
    virtual void DrawOverChildren(Painter& /*painter*/) {}
    virtual Vec2 PreferredSize(float /*maxWidth*/) { return {}; }
    // `point` is in the node's own plane.
    virtual bool Catches(Vec2 /*point*/) const { return false; }
};

}  // namespace mirelo
