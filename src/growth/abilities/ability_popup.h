// One ability: the skills that it asks for, its effect now and next, learning it and equipping it.
#pragma once

#include <array>

#include "growth/common/growth_widgets.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

// Forward declarations are enough here, because the header uses the class only through a pointer
// and the row only through a reference. A source file that reaches into either needs its full
// definition.
class ConfirmPanel;
struct AbilityTableData;

class AbilityPopup : public SimplePopupDisableOnly, public EquipButtons {
public:
    // Sets the length of both arrays below, so each has valid positions 0 to 3 and a change here
    // resizes the two together.
    static constexpr int kConditionSkills = 4;

    int index = 0, level = 0;
    Label *Label_Name = nullptr, *Label_Effect_Cur = nullptr, *Label_Effect_Next = nullptr;
    Label *Label_Learn = nullptr, *Label_LearnEffect = nullptr, *Label_CostGem = nullptr;
    Image *Image_Icon = nullptr, *Image_Grade = nullptr;
    std::array<Image*, kConditionSkills> Image_ConditionSkill{};
    std::array<Node*, kConditionSkills> Image_Apply{};
    ParticleSystem* LearnEffect = nullptr;
    ConfirmPanel* AbilityLearnPopup = nullptr;
    Label *Label_LearnGuide = nullptr, *Label_LearnGemCost = nullptr, *Label_LearnLevel = nullptr;

    void Init(int abilityIndex);
    void EquipAbility();
    void UnEquipAbility();
    void ShowAbilityLearnPopup();
    void ButtonAbilityLearn();

    void Build() override;

private:
    const AbilityTableData& TableRow() const;
    // The level is a parameter, so a caller can ask about one other than the popup's own.
    void ShowEffectAt(Label& label, int at, const char* otherwise) const;
};

}  // namespace mirelo
