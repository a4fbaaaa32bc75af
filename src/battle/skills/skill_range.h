// The stretch of the field ahead of the hero in which skills and marbles find their targets.
#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class SkillRange : public Component {
public:
    void Build() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace mirelo
