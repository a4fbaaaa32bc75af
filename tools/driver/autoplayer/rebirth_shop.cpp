/*
 * Takes the rebirth shop's offers that are free, and skills for gems while one can still grow.
 * Each offer is taken at most once in a call, and its limit and price are checked just before, so
 * gems spent on one offer count for the next.
 */
#include "driver/autoplayer/habits.h"
#include "driver/autoplayer/tabs.h"
#include "meta/shop/products.h"
#include "meta/shop/shop_rebirth_product_slot.h"
#include "player/reward_manager.h"

namespace mirelo::autoplay {
namespace {

bool CanDrawSkill() {
    // The quest number is capped at the last quest, which keeps the lookup within the table for a
    // player who is past it.
    const auto& pool = Tables().QuestTableDic[std::min(User().Quest(), GameRule::maxQuest)].skillindexpool;
    return std::ranges::any_of(pool, [](int skill) { return User().SkillLevel(skill) < kSkillMaxLevel; });
}

bool IsWorthTaking(int offer) {
    const ProductPurchase* bought = FindByIndex(User().RebirthShopPurchaseList(), offer);
    const int limit = product::RebirthLimit(offer, Tables().RebirthTableDic[User().RebirthMaxGrade()]);
    // An offer without a purchase record counts as bought 0 times.
    if ((bought ? bought->Count : 0) >= limit) return false;
    const ShopTableData& row = product::Row(offer);
    // Quests give items by the hundred, so only a skill is worth gems.
    return row.costamount == 0 || (row.producttype == "Skill" && row.costamount <= User().Gem() && CanDrawSkill());
}

}  // namespace

void TakeRebirthOffers(Hands& hands) {
    for (const product::RebirthOffer& offer : product::kRebirthOffers) {
        if (!IsWorthTaking(offer.index)) continue;
        OpenShopTab(hands, ShopPopup::kRebirthView);
        hands.PressIn(hands.RowOf<ShopRebirthProductSlot>(offer.index));
        // Only an offer that costs gems is followed by a confirmation.
        if (product::Row(offer.index).costamount > 0) hands.Press("Confirm");
        // A choice of skills has to be answered before the next offer; without one this does
        // nothing.
        ChooseSkill(hands);
    }
}

}  // namespace mirelo::autoplay
