/*
 * Pays out the daily free gems, either one claim for a watched advertisement or all that are left
 * in one press. ButtonShowAds decides between refusing, paying at once and starting the sequence
 * that waits for the advertisement. Both ways of paying end in Pay, which calls Init again to
 * redraw the row.
 */
#include "meta/shop/free_gem_slot.h"

#include "growth/common/toasts.h"
#include "meta/shop/offer_row.h"
#include "meta/shop/shop_look.h"
#include "player/ads_manager.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

int ClaimsLeft() {
    // Held at zero, so that a count above the daily maximum still meets the `== 0` checks below.
    return std::max(0, GameRule::DailyMaxFreeGemCount - UserDataManager::Instance().DailyFreeGemCount());
}

}  // namespace

void FreeGemSlot::Build() {
    Widget art = shop::Art({}, shop::kRowArtSide).Add(kit::Bobbing(kit::Icon("Icon_9001001", shop::kRowArtSide)));
    shop::OfferRow(kit::kConfirm, std::move(art),
                   Column(kit::Title().TextAlign(0).Bind(FIELD(Label_Name)),
                          shop::StockPill(kit::Line().Bind(FIELD(Label_Count)))),
                   Stack(shop::AdTag().Bind(FIELD(Cost)), shop::GreenTag("common_claimall").Bind(FIELD(ClaimAll)),
                         shop::NoneLeftTag("shop_backtomorrow").Bind(FIELD(NoCount))),
                   ACTION(ButtonShowAds))
        .Into(node());
}

void FreeGemSlot::Init() {
    const int left = ClaimsLeft();
    Label_Name->SetKey("shop_freegemamount", GameRule::DailyFreeGemAmount);
    Label_Count->SetKey("shop_freegemcount", left, GameRule::DailyMaxFreeGemCount);
    // Exactly one of the three faces is active, because `left` is never negative.
    Cost->SetActive(left > 0 && !AdsManager::isAdsRemoveStatus);
    ClaimAll->SetActive(left > 0 && AdsManager::isAdsRemoveStatus);
    NoCount->SetActive(left == 0);
}

void FreeGemSlot::ButtonShowAds() {
    if (ClaimsLeft() == 0) return ToastRefusal("message_nofreegemcount");
    if (AdsManager::isAdsRemoveStatus) return ClaimAllSucess();
    // A press while an advertisement is still being waited for does nothing, so one viewing cannot
    // be claimed twice.
    if (!adsSequence.IsRunning()) adsSequence = StartSequence(ClaimAfterAds());
}

Sequence FreeGemSlot::ClaimAfterAds() {
    const bool watched = co_await AdsManager::Instance().Watch();
    if (watched) ClaimSuccess();
}

void FreeGemSlot::ClaimSuccess() {
    Pay(1);
}

void FreeGemSlot::ClaimAllSucess() {
    Pay(ClaimsLeft());
}

void FreeGemSlot::Pay(int claims) {
    // If a claim were worth 100 gems, 3 claims would pay 300 in a single popup and add 3 to the
    // daily count.
    const int gems = claims * GameRule::DailyFreeGemAmount;
    RewardManager::Instance().GetGem(gems);
    UserDataManager::Instance().AddDailyFreeGemCount(claims);
    PopupManager::Instance().Show_RewardPopup(ResType::Gem, gems);
    // Has to follow the new count, or the row would still show the old one.
    Init();
}

}  // namespace mirelo
