/*
 * Shows an item's durability before and after the purchase, takes the gems and raises it by one.
 * The popup stays open afterwards and runs Init again, so the next purchase starts from the new
 * value.
 */
#include "growth/items/durability_up_popup.h"

#include "growth/common/toasts.h"
#include "growth/items/item_popup.h"
#include "growth/slots/item_slot.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {

void DurabilityUpPopup::Build() {
    kit::Dialog(
        node(), "durabilityup_header",
        Column(
            Embed(FIELD(ItemSlot)).Size(kit::kLargeCell),
            kit::Well(Row(kit::Icon("Menu_durability", kit::kSmallIcon), kit::Heading().Bind(FIELD(Label_Durability)))),
            kit::Note("durabilityup_description"),
            kit::PriceButton("durabilityup_confirm", ResType::Gem, FIELD(Label_CostGem))
                .With<kit::CannotPay>([] { return UserDataManager::Instance().Gem() < GameRule::DurabilityUpCostGem; })
                .OnPress(ACTION(ButtonDurabilityUp)))
            .Gap(kit::kLargeGap));
}

void DurabilityUpPopup::Init(int itemUid) {
    uid = itemUid;
    const Item* item = UserDataManager::Instance().FindItem(uid);
    // The item may be gone by the time this runs, and there is nothing to offer without it.
    if (!item) return Close();
    Label_Durability->SetKey("durabilityup_effect", item->Durability, SaturatingAdd(item->Durability, 1));
    Label_CostGem->SetText(std::to_string(GameRule::DurabilityUpCostGem));
    ItemSlot->Init(uid);
    // Must follow the slot's Init, so that nothing it set up for the badge or the press remains.
    ItemSlot->Noti->SetActive(false);
    ItemSlot->Button_ItemSlot->RemoveAllListeners();
}

void DurabilityUpPopup::ButtonDurabilityUp() {
    UserDataManager& user = UserDataManager::Instance();
    // The item is looked up before paying, so no gems are taken for one that is gone. The
    // dereference of EditItem below relies on this check.
    if (!user.FindItem(uid) || !PayOrRefuse(ResType::Gem, GameRule::DurabilityUpCostGem)) return;
    Item& item = *user.EditItem(uid);
    item.Durability = SaturatingAdd(item.Durability, 1);
    ToastSuccess("message_durabilityup");
    Init(uid);
    ItemSlot->ScaleAnimation->Restart();
    // The link is optional; an item popup behind this one would otherwise keep showing the old
    // durability.
    if (ParentPopup) ParentPopup->ItemDataUpdate();
}

}  // namespace mirelo
