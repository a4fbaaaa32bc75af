// Scrolls its node's children up and down by dragging and by the wheel, with inertia.
#pragma once

#include "engine/ui/canvas_group.h"

namespace mirelo {

class ScrollList : public Mask {
public:
    void ScrollTo(float offset);  // from the top
    void ScrollIntoView(const Node& descendant);
    float Offset() const { return static_cast<float>(node().scroll.y); }

    void Update() override;
    void OnDisable() override;
    void Modify(ViewState& state) override;
    void DrawOverChildren(Painter& painter) override;
    bool Catches(Vec2 point) const override { return node().LocalRect().Contains(point); }

private:
    friend class Input;
    void Grab();
    void Drag(float down);
    void LetGo() { grabbed = false; }
    void Spin(float notchesUp);
    void MoveBy(float distance);
    float Travel() const;

    float speed = 0;    // units a second
    float dragged = 0;  // in this frame
    bool grabbed = false;
};

}  // namespace mirelo
