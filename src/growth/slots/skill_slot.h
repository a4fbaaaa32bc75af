// The cell of a skill, in the colour of its element; its stars are its level.
#pragma once

#include "growth/slots/collectible_cell.h"

namespace mirelo {

class SkillSlot : public CollectibleCell {
public:
    int level = 0;

    void Init(int skillIndex);
    void SkillSelectInit(int skillIndex) { Init(skillIndex); }
    void BookInit(int skillIndex);

    void Build() override;

private:
    void ShowSkill(int skillIndex, int skillLevel, bool isEquipped);
};

}  // namespace mirelo
