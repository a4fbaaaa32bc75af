/*
 * Sells packs of gold or blue coins for gems, with the sells field choosing the colour, the amount
 * and the reward call. A press opens the confirmation, which calls Purchase to take the gems, give
 * the currency and show the reward.
 */
#include "meta/shop/shop_resource_slot.h"

#include "core/color_manager.h"
#include "meta/shop/products.h"
#include "meta/shop/shop_look.h"
#include "meta/shop/shop_popup.h"
#include "meta/shop/shop_view_item.h"
#include "player/analytics_manager.h"
#include "player/reward_manager.h"
#include "shell/main_scene.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void ShopResourceSlot::Build() {
    shop::ProductCard(sells == ResType::Gold ? ColorManager::Grade5 : kit::kInfo, FIELD(Label_Name), FIELD(Image_Icon),
                      shop::PriceTag(FIELD(Label_Cost), ResType::Gem))
        .OnPress(ACTION(ShowPurchaseConfirm))
        .Into(node());
}

void ShopResourceSlot::Purchase() {
    const ShopTableData& row = product::Row(index);
    const bool isGold = sells == ResType::Gold;
    // Worked out once, so the gold given and the gold shown in the reward popup are the same
    // figure.
    const double amount = isGold ? product::GoldOfPackNow(index) : row.productamount;

    RewardManager& rewards = RewardManager::Instance();
    rewards.ConsumeCost(ResType::Gem, row.costamount);
    isGold ? rewards.GetGold(amount) : rewards.GetBlueCoin(row.productamount);
    AnalyticsManager::Instance().ReportPurchaseProduct(index);
    PopupManager::Instance().Show_RewardPopup(sells, amount);
    // The item view displays the blue coin balance, so it has to be refreshed after a blue coin
    // purchase.
    if (!isGold) MainScene::Instance().ShopPopup->ShopView_Item->UpdateBlueCoinData();
}

}  // namespace mirelo
