// A pooled health bar that follows a figure. Its owner sets the target, the offset, the scale and the gauge.
#pragma once

#include "engine/draw/visual.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class Hpbar : public Visual {
public:
    enum class Kind { Character, Monster };
    explicit Hpbar(Kind kind) : kind(kind) {}

    Graphic* HpGauge = nullptr;
    Graphic* FollowingGauge = nullptr;
    Handle<Node> TargetObject;
    Vec2 Offset{0, -380};  // from the target, in canvas units with y down

    void Build() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void Modify(ViewState& state) override;

private:
    Kind kind;
    bool covered = false;  // when last drawn or touched
    float visibility = 1;
};

}  // namespace mirelo
