/*
 * Asks the player to accept a priced product and reports the answer to StoreClient. Open creates
 * the sheet, fills it through Init and puts it on the current popup stack. The answer travels in
 * the confirmed flag: ButtonBuy sets it, and OnDisable passes it on when the sheet goes away.
 */
#include "meta/shop/purchase_sheet.h"

#include "core/color_manager.h"
#include "core/resource_manager.h"
#include "meta/shop/products.h"
#include "meta/shop/shop_look.h"
#include "platform/store_client.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_stack.h"

namespace mirelo {

void PurchaseSheet::Open(int productIndex) {
    // A popup stack must be current when this is called, since the sheet is created under its
    // Popup.
    PopupStack& popups = *PopupStack::Current();
    auto& sheet = Instantiate<PurchaseSheet>(*popups.Popup);
    sheet.Init(productIndex);
    popups.AddOpenPopupStack(sheet.node());
}

void PurchaseSheet::Build() {
    Widget goods = Column(shop::Art(FIELD(Image_Icon), kit::kLargeIcon), kit::Title().Bind(FIELD(Label_Name)),
                          kit::Body().Bind(FIELD(Label_Description)));
    kit::Dialog(
        node(), "purchasesheet_header",
        Column(
            shop::Showcase(ColorManager::Grade4).Pad(kit::kLargeGap).Add(goods.Gap(kit::kSmallGap)),
            Row(kit::Line("purchasesheet_price"), kit::Title().Bind(FIELD(Label_Price))).Gap(kit::kGap).Justify(0.5f),
            kit::Note("shop_nocharge"),
            Row(kit::PlainButton("common_cancel").OnPress(kit::Closing(node())).Named("Cancel").Grow(),
                kit::ConfirmButton("common_buy").OnPress(ACTION(ButtonBuy)).Named("Buy").Grow()))
            .Gap(kit::kLargeGap));
}

void PurchaseSheet::Init(int productIndex) {
    Image_Icon->SetSprite(ResourceManager::GetIcon(productIndex));
    Label_Name->SetKey(product::NameKey(productIndex));
    Label_Description->SetKey(product::SummaryKey(productIndex), product::Row(productIndex).productamount);
    Label_Price->SetKey(product::PriceKey(productIndex));
}

void PurchaseSheet::ButtonBuy() {
    if (!IsRunning()) return;
    // Set before Close, because OnDisable reads the flag to tell the store the outcome.
    confirmed = true;
    Close();
}

void PurchaseSheet::OnDisable() {
    // Cancel leaves the flag false, so the store hears of a refusal as well as of a purchase.
    StoreClient::Instance().SheetClosed(confirmed);
    SimplePopup::OnDisable();
}

}  // namespace mirelo
