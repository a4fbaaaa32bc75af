/*
 * Presses the advertisement button in the shop's gem view once, if the shop is unlocked and
 * today's count is below the limit.
 */
#include "driver/autoplayer/habits.h"
#include "driver/autoplayer/tabs.h"
#include "meta/shop/free_gem_slot.h"

namespace mirelo::autoplay {

void TakeFreeGems(Hands& hands) {
    if (!User().IsUnlocked(GameRule::ContentsUnlockStageShop)) return;
    if (User().DailyFreeGemCount() >= GameRule::DailyMaxFreeGemCount) return;
    OpenShopTab(hands, ShopPopup::kGemView);
    hands.Press("ButtonShowAds");
}

}  // namespace mirelo::autoplay
