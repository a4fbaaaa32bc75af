// What a skill does from its start to its stop. skill_kinds.h says which skill does what.
#pragma once

#include "engine/scene/node.h"
#include "player/records.h"

namespace mirelo {

class Character;
class Graphic;

class SkillBehaviour : public Component {
public:
    void SetSkillSkillCooltime(Graphic& gauge) { Cooltimer = &gauge; }
    void SkillAction(const SkillParameter& parameter);
    void StopSkillAction();

protected:
    virtual Sequence Run() = 0;
    // Takes from the hero whatever the skill gave it.
    virtual void Undo(Character& /*hero*/) {}

    // Runs the gauge down in fixed steps, whatever time really passes.
    Sequence CoolDown();

    Handle<Character> character;
    Graphic* Cooltimer = nullptr;
    SkillParameter _skillParameter;
};

}  // namespace mirelo
