// The ability tab of the hero's screen.
#pragma once

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class AbilitySlot;

class CharacterView_Ability : public Component {
public:
    std::vector<AbilitySlot*> _AbilitySlot;  // in the table's order
    Label *Label_Count = nullptr, *Label_EquipGuide = nullptr, *Label_AbilityValue = nullptr;

    void Init();
    void SetAbilityData();

    void Build() override;
    void OnEnable() override { Init(); }
};

}  // namespace mirelo
