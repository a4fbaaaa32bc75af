// A pooled health bar that follows a figure. Its owner sets the target, the offset, the scale and the gauge.
#pragma once

#include "engine/scene/node.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class Hpbar : public Component {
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

private:
    Kind kind;
};

}  // namespace mirelo
