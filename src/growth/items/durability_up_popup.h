// Sells an item one more rebirth to live through unequipped.
#pragma once

#include "shell/popups/simple_popup.h"

namespace mirelo {

class ItemPopup;
class ItemSlot;

class DurabilityUpPopup : public SimplePopup {
public:
    int uid = 0;
    Handle<ItemPopup> ParentPopup;
    mirelo::ItemSlot* ItemSlot = nullptr;
    Label *Label_Durability = nullptr, *Label_CostGem = nullptr;

    void Init(int itemUid);
    void ButtonDurabilityUp();

    void Build() override;
};

}  // namespace mirelo
