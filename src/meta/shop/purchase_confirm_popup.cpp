/*
 * Builds and fills the dialog that stands between a press on a shop row and the spending of gems
 * or blue coins. Build lays out the widgets and binds them to the fields; Init then reads the
 * product's table row, keeps its currency and cost, and fills those fields, so it can only run
 * after Build. Confirm checks the kept cost against the balance and hands over to the row in
 * ParentObject, which takes the cost and gives the goods.
 */
#include "meta/shop/purchase_confirm_popup.h"

#include "core/color_manager.h"
#include "core/common_class.h"
#include "core/resource_manager.h"
#include "growth/common/toasts.h"
#include "meta/shop/balance_pill.h"
#include "meta/shop/products.h"
#include "meta/shop/shop_look.h"
#include "meta/shop/shop_slot.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {

void PurchaseConfirmPopup::Build() {
    Widget goods = Column(shop::Art(FIELD(Image_Icon), kit::kHugeIcon), kit::Title().Bind(FIELD(Label_Name)),
                          kit::Body().Bind(FIELD(Label_Description)));
    Widget price = Row(kit::Icon(kit::kSmallIcon).Bind(FIELD(Image_CostIcon)), kit::Heading().Bind(FIELD(Label_Cost)));
    kit::Dialog(node(), "purchaseconfirm_header",
                Column(shop::Showcase(ColorManager::Grade4).Pad(kit::kLargeGap).Add(std::move(goods)),
                       BalancePill(ResType::Gem, FIELD(Label_Balance)).Bind(FIELD(Balance)),
                       Row(kit::PlainButton("common_cancel").OnPress(kit::Closing(node())).Named("Cancel").Grow(),
                           kit::PlateButton(kit::kMain, price.Justify(0.5f)).OnPress(ACTION(Confirm)).Grow()))
                    .Gap(kit::kLargeGap));
}

void PurchaseConfirmPopup::Init(int productIndex) {
    const ShopTableData& row = product::Row(productIndex);
    // Any costtype other than "BlueCoin" counts as gems.
    costType = row.costtype == "BlueCoin" ? ResType::BlueCoin : ResType::Gem;
    cost = row.costamount;
    Describe(row);
    Image_Icon->SetSprite(ResourceManager::GetIcon(productIndex));
    Image_CostIcon->SetSprite(kit::ResourceSprite(costType));
    Label_Cost->SetText(std::to_string(cost));
    // Build makes the pill for gems because the product is not known until Init, so a blue coin
    // price needs the picture replaced here.
    Balance->GetInChildren<Image>()->SetSprite(kit::ResourceSprite(costType));
    Label_Balance->SetText(Format("{0}", UserDataManager::Instance().Balance(costType)));
}

void PurchaseConfirmPopup::Describe(const ShopTableData& row) {
    const std::string summary = product::SummaryKey(row.index);
    if (row.producttype == "Gold") {
        Label_Name->SetKey(summary);
        // The amount comes from GoldOfPackNow and not from productamount, as it does in
        // ShopResourceSlot::Purchase.
        Label_Description->SetKey("shop_goldamount", CommonClass::BigIntToString(product::GoldOfPackNow(row.index)));
    } else if (row.producttype == "Item" || row.producttype == "Skill") {
        Label_Name->SetKey(summary, row.productamount);
        Label_Description->SetKey(product::DetailKey(row.index));
    } else {
        // Here the product has a name of its own, so the summary with its amount moves down to the
        // description.
        Label_Name->SetKey(product::NameKey(row.index));
        Label_Description->SetKey(summary, row.productamount);
    }
}

void PurchaseConfirmPopup::Confirm() {
    if (!IsRunning() || !CanPayOrSayWhy(costType, cost)) return;
    // With no row in ParentObject nothing is bought, but the popup still closes.
    if (ParentObject) ParentObject->Purchase();
    Close();
}

}  // namespace mirelo
