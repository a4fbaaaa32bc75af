/*
 * Fills in what shop rows have in common and opens the purchase confirmation for those paid in
 * gems or blue coins.
 */
#include "meta/shop/shop_slot.h"

#include "core/resource_manager.h"
#include "growth/common/toasts.h"
#include "meta/shop/products.h"
#include "meta/shop/purchase_confirm_popup.h"
#include "player/user_data_manager.h"
#include "shell/kit/basics.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void ShopSlot::ShowSummaryAndIcon() {
    Label_Name->SetKey(product::SummaryKey(index), product::Row(index).productamount);
    Image_Icon->SetSprite(ResourceManager::GetIcon(index));
}

void CurrencySlot::Init() {
    ShowSummaryAndIcon();
    Label_Cost->SetText(std::to_string(product::Row(index).costamount));
}

void CurrencySlot::ShowPurchaseConfirm() {
    const ShopTableData& row = product::Row(index);
    // Packs that give blue coins are held back too, even though they cost gems, until marbles are
    // unlocked.
    const bool involvesBlueCoins = row.costtype == "BlueCoin" || row.producttype == "BlueCoin";
    if (involvesBlueCoins && !UserDataManager::Instance().IsUnlocked(GameRule::ContentsUnlockMarble)) {
        return ToastRefusal("message_needmarbleunlock");
    }
    // The popup's Confirm calls Purchase on this row, so the link must be set before the player
    // can answer.
    PopupManager::Instance().Show_PurchaseConfirmPopup(index).ParentObject = this;
}

}  // namespace mirelo
