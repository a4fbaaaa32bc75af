// Trades all of the hero's awakening levels back into stones, for gems.
#pragma once

#include "shell/popups/simple_popup.h"

namespace mirelo {

class CharacterView_Awakening;
class RewardSlot;

class AwakeningResetPopup : public SimplePopup {
public:
    Handle<CharacterView_Awakening> ParentObject;
    Label *Label_FailCount = nullptr, *Label_CostGem = nullptr;
    mirelo::RewardSlot* RewardSlot = nullptr;
    int stone = 0, costGem = 0;

    void Init(int refundStone);
    void ResetAwakening();

    void Build() override;
    void OnDisable() override;
};

}  // namespace mirelo
