// The row of one ability in its tab.
#pragma once

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class AbilitySlot : public Component {
public:
    int index = 0;
    Label *Label_Name = nullptr, *Label_Description = nullptr;
    Image *Image_Icon = nullptr, *Image_Grade = nullptr;
    Node *Using = nullptr, *NotPurchased = nullptr;

    void Init(int abilityIndex);
    void ButtonAbilitySlot();

    void Build() override;
};

// 0 for one that has not been learnt.
int AbilityLevel(int index);

}  // namespace mirelo
