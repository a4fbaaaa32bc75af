// Opens a chest on four items that have just been granted.
#pragma once

#include <array>

#include "shell/popups/simple_popup.h"

namespace mirelo {

class ItemSlot;
class Reveal;

class ChestMultipleRewardPopup : public SimplePopupDisableOnly {
public:
    std::array<mirelo::ItemSlot*, 4> ItemSlot{};
    Reveal* ActiveAnimation = nullptr;

    void Init(int rewardUid_1, int rewardUid_2, int rewardUid_3, int rewardUid_4);

    void Build() override;

private:
    int bestGrade = 0;
};

}  // namespace mirelo
