// One item in detail: its effects, and the buttons that equip, lock and strengthen it.
#pragma once

#include <array>

#include "growth/common/growth_widgets.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

class ItemSlot;
class OptionDescriptionRow;
struct ItemTableData;

class ItemPopup : public SimplePopupDisableOnly, public EquipButtons {
public:
    int index = 0, uid = 0;
    Label *Label_Name = nullptr, *Label_Grade = nullptr, *Label_Description = nullptr;
    Label *BaseEffectDescription = nullptr, *Label_EmptyOption = nullptr;
    Label *Label_Durability = nullptr, *Label_LockStatus = nullptr;
    Label* Label_DurabilityGuide = nullptr;  // what the durability means for this item
    mirelo::ItemSlot* ItemSlot = nullptr;
    std::array<OptionDescriptionRow*, 6> OptionDescription{};
    Button *Button_Durability = nullptr, *Button_Lock = nullptr;
    Node *Locked = nullptr, *UnLocked = nullptr, *MythicGradeGuide = nullptr;

    // From the book it shows the table row `itemIndex`; otherwise the owned item `itemUid`.
    void Init(int itemUid, bool isBook, int itemIndex);
    void ItemDataUpdate();
    void BookItemDataUpdate();

    void EquipItem();
    void UnEquipItem();
    void ButtonLock();
    void ButtonDurability();

    void Build() override;

private:
    const ItemTableData& TableRow() const;
    void ShowDetails(const std::vector<int>& options, bool isOwned);
    void WearOnItsPart(int wornUid);
};

}  // namespace mirelo
