// The cell of an item, which is also its row in every list.
#pragma once

#include "growth/slots/collectible_cell.h"

namespace mirelo {

class ItemSlot : public CollectibleCell {
public:
    int uid = 0;
    Button* Button_ItemSlot = nullptr;
    Node *Image_Lock = nullptr, *Claimed = nullptr;

    void Init(int itemUid);
    void MaterialInit(int itemUid, int itemIndex, bool isOwn);
    void BookInit(int itemIndex, bool isPopup);
    void RegisterBook();

    void Build() override;

private:
    void ShowItem(int itemUid, int itemIndex, bool isEquipped);
    void OpenPopupOnPress(bool isBook);
};

}  // namespace mirelo
