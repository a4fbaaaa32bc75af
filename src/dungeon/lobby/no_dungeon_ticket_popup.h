// Sells dungeon tickets for gems, a few times a day. It stands inside the dungeon lobby.
#pragma once

#include "growth/common/confirm_panel.h"

namespace mirelo {

class DungeonPopup;
class RewardSlot;

class NoDungeonTicketPopup : public ConfirmPanel {
public:
    static constexpr int productIndex = 9009001;

    mirelo::RewardSlot* RewardSlot = nullptr;
    Label *Label_DailyCount = nullptr, *Label_CostGem = nullptr;
    DungeonPopup* ParentPopup = nullptr;
    int productAmount = 0, purchaseLimit = 0, productCost = 0;

    void ButtonPurchase();

    void Build() override;
    void OnEnable() override;
};

}  // namespace mirelo
