// Shows its node's children as the world: the point it looks at lies on the node's centre.
#pragma once

#include "engine/scene/node.h"

namespace mirelo {

class Camera : public Component {
public:
    // Followed along x only, so that jumps do not move the view.
    void Follow(Node* newTarget) {
        target = newTarget;
        LateUpdate();
    }

    Vec2 WorldToCanvas(Vec3 point) const {
        const Vec3 offset = (point - node().scroll) * kCanvasUnitsPerWorldUnit;
        return node().ToCanvas().Apply(Vec2(offset.x, -offset.y));
    }

    void Build() override { node().SetChildSpace(Space::World); }
    void LateUpdate() override {
        if (target) node().scroll.x = target->WorldPosition().x;
    }

private:
    Handle<Node> target;
};

}  // namespace mirelo
