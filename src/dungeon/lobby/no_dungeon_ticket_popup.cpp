/*
 * Sells dungeon tickets for gems, up to a daily limit. OnEnable copies the product's amount, limit
 * and price from the shop table into members, and ButtonPurchase works from these, so OnEnable has
 * to come first. ParentPopup must be set before a purchase, which refreshes that popup's ticket
 * labels.
 */
#include "dungeon/lobby/no_dungeon_ticket_popup.h"

#include "data/data_table_manager.h"
#include "dungeon/lobby/dungeon_popup.h"
#include "growth/common/toasts.h"
#include "meta/rewards/reward_slot.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/kit/showcase.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void NoDungeonTicketPopup::Build() {
    kit::Dialog(node(), "dungeonticket_header",
                Column(kit::Showcase(Embed(FIELD(RewardSlot)).Size(kit::kLargeCell)),
                       kit::Body("dungeonticket_description"), kit::Note().Bind(FIELD(Label_DailyCount)),
                       kit::PriceButton("common_buy", ResType::Gem, FIELD(Label_CostGem))
                           .OnPress(ACTION(ButtonPurchase))
                           .AlignX(0.5f)));
}

void NoDungeonTicketPopup::OnEnable() {
    const ShopTableData& product = DataTableManager::Instance().ShopTableDic[productIndex];
    productAmount = product.productamount;
    purchaseLimit = product.maxcount;
    productCost = product.costamount;
    // A limit of 5 with 2 purchases made today leaves 3.
    const int purchasesLeft = purchaseLimit - UserDataManager::Instance().DailyPurchaseDungeonTicketCount();
    Label_DailyCount->SetKey("dungeonticket_count", purchasesLeft, purchaseLimit);
    Label_CostGem->SetText(std::to_string(productCost));
    RewardSlot->Init(ResType::DungeonTicket, productAmount);
}

void NoDungeonTicketPopup::ButtonPurchase() {
    UserDataManager& user = UserDataManager::Instance();
    // The limit is checked before the payment, so a refusal here costs no gems.
    if (user.DailyPurchaseDungeonTicketCount() >= purchaseLimit) return ToastRefusal("message_noticketpurchasecount");
    if (!PayOrRefuse(ResType::Gem, productCost)) return;
    user.AddDailyPurchaseDungeonTicketCount(1);
    user.AddDungeonCount(productAmount);
    // Saved after both changes, so that the purchase count and the new tickets are stored
    // together.
    user.SaveToServerData(false, false, false);
    PopupManager::Instance().Show_RewardPopup(ResType::DungeonTicket, productAmount);
    ParentPopup->UpdateDungeonTicketData();
    Close();
}

}  // namespace mirelo
