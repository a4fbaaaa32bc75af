// One skill's cell in the bar. It looks up the skill's figures at the owned level and drives its behaviour.
#pragma once

#include "engine/scene/component.h"
#include "player/records.h"

namespace mirelo {

class Graphic;
class SkillBehaviour;
class SkillSlot;
struct SkillTableData;

class Skill_Base : public Component {
public:
    explicit Skill_Base(const SkillTableData& row);

    int index;
    int level = 0;
    mirelo::SkillSlot* SkillSlot = nullptr;
    Graphic* Image_CooltimeGauge = nullptr;

    // Starts the skill, or starts it over, at its owned level.
    void Init(int skillIndex);
    void SetStopSkillAction();
    SkillParameter SetSkillData();
    // Told after a level-up. `Init` has applied the new level by then, and no skill needs more.
    void SetLevelUp() {}

    void Build() override;

private:
    SkillBehaviour* behaviour = nullptr;
};

}  // namespace mirelo
