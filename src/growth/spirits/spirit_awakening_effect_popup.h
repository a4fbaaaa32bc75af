// What one awakening effect gives at each of its levels.
#pragma once

#include <vector>

#include "growth/common/confirm_panel.h"

namespace mirelo {

class SpiritAwakeningEffectSlot;

// One row of the popup's list; the popup fills it, as it has no Init of its own.
class SpiritAwakeningEffectDescriptionSlot : public Component {
public:
    Node* CurrentLevelFrame = nullptr;
    Label *Label_Level = nullptr, *Label_Effect = nullptr;

    void Build() override;
};

class SpiritAwakeningEffectPopup : public ConfirmPanel {
public:
    mirelo::SpiritAwakeningEffectSlot* SpiritAwakeningEffectSlot = nullptr;
    // Entry i stands for level i + 1. The member hides the type of the same name, hence the
    // mirelo:: prefix.
    std::vector<mirelo::SpiritAwakeningEffectDescriptionSlot*> SpiritAwakeningEffectDescriptionSlot;

    void Init(std::string_view spiritType, int awakeningIndex);

    void Build() override;
};

}  // namespace mirelo
