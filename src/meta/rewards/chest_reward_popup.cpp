/*
 * Shows one item leaving a chest, with a header, two texts and a list of materials. ShowItem looks
 * up the item's table row, opens the popup through the popup manager and then fills the slot,
 * while Init sets the texts and starts the animation.
 */
#include "meta/rewards/chest_reward_popup.h"

#include "core/localization_manager.h"
#include "data/data_table_manager.h"
#include "growth/common/awakening_material_list.h"
#include "growth/slots/item_slot.h"
#include "meta/rewards/reveal.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void ChestRewardPopup::Build() {
    ActiveAnimation = &node().Add<Reveal>(
        RevealParts{.vessel = Vessel::Chest,
                    .header = kit::Title().Bind(FIELD(Label_Header)),
                    .prize = PrizeCell(Embed(FIELD(ItemSlot))),
                    .details = Column(kit::Title().Bind(FIELD(Label_Des1)), kit::Body().Bind(FIELD(Label_Des2)),
                                      Embed(FIELD(GetMaterialList))),
                    .light = [this] { return ItemSlot->Image_Grade->color; }});
}

ChestRewardPopup& ChestRewardPopup::ShowItem(int uid, std::string_view headerKey) {
    // The uid must belong to an item the player owns, since the result of FindItem is dereferenced
    // at once.
    const auto& row = DataTableManager::Instance().ItemTableDic[UserDataManager::Instance().FindItem(uid)->Index];
    auto& popup = PopupManager::Instance().Show_ChestRewardPopup(LocalizationManager::Get(headerKey),
                                                                 LocalizationManager::Get("Item/" + row.name),
                                                                 LocalizationManager::Get("Item/" + row.description));
    popup.ItemSlot->Init(uid);
    popup.ItemSlot->Image_Use->SetActive(false);
    // Old listeners go first, so that showing the popup again does not pile up closing actions.
    popup.ItemSlot->Button_ItemSlot->RemoveAllListeners();
    popup.ItemSlot->Button_ItemSlot->AddListener(kit::Closing(popup.node()).run);
    return popup;
}

void ChestRewardPopup::Init(const std::string& header, const std::string& des1, const std::string& des2) {
    // Emptied on each opening, so that materials from an earlier one do not stay. A caller that
    // has some must fill the list after Init.
    GetMaterialList->Init({});
    if (!header.empty()) Label_Header->SetText(header);
    if (!des1.empty()) Label_Des1->SetText(des1);
    if (!des2.empty()) Label_Des2->SetText(des2);
    ActiveAnimation->Play({&ItemSlot->node()});
}

}  // namespace mirelo
