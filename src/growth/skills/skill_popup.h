// One skill in detail: what it does now and at its next level, and the buttons that equip it.
#pragma once

#include "growth/common/growth_widgets.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

class SkillSlot;

class SkillPopup : public SimplePopupDisableOnly, public EquipButtons {
public:
    int index = 0;
    Label *Label_Name = nullptr, *Label_CurEffect = nullptr, *Label_NextEffect = nullptr;
    mirelo::SkillSlot* SkillSlot = nullptr;

    void Init(int skillIndex, bool isBook, bool isSkillSelect);
    void EquipSkill();
    void UnEquipSkill();

    void Build() override;
};

}  // namespace mirelo
