/*
 * Opens the purchase, gacha and pass popups on behalf of PopupManager. The purchase and gacha
 * popups are requested through NewCopy on each call, while the pass popup goes through Reused and
 * the _PassPopup member.
 */
#include "meta/passes/pass_popup.h"
#include "meta/shop/gacha_info_popup.h"
#include "meta/shop/purchase_confirm_popup.h"
#include "meta/shop/purchase_result_popup.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

PurchaseConfirmPopup& PopupManager::Show_PurchaseConfirmPopup(int productIndex) {
    auto& popup = NewCopy<PurchaseConfirmPopup>();
    // The product is filled in before the popup is handed to Opened.
    popup.Init(productIndex);
    return Opened(popup);
}

PurchaseResultPopup& PopupManager::Show_PurchaseResultPopup(int productIndex) {
    auto& popup = NewCopy<PurchaseResultPopup>();
    popup.Init(productIndex);
    return Opened(popup);
}

void PopupManager::Show_GachaInfoPopup() {
    Opened(NewCopy<GachaInfoPopup>());
}

void PopupManager::Show_MarbleGachaInfoPopup() {
    Opened(NewCopy<MarbleGachaInfoPopup>());
}

void PopupManager::Show_PassPopup() {
    Opened(Reused(_PassPopup));
}

}  // namespace mirelo
