/*
 * Spends gems and blue coins on draws, but keeps back the price of a waiting growth. Gems go
 * either to blue coins for marbles or to artifact draws, depending on which kind of draw lags.
 * Each run buys at most once with gems and once with blue coins, then collects the draw level's
 * reward.
 */
#include "driver/autoplayer/diary.h"
#include "driver/autoplayer/habits.h"
#include "driver/autoplayer/tabs.h"
#include "meta/shop/products.h"
#include "meta/shop/shop_chest_slot.h"
#include "meta/shop/shop_resource_slot.h"

namespace mirelo::autoplay {
namespace {

constexpr int kLossesBeforeSingleDraws = 2;

int PriceOf(int product) {
    return product::Row(product).costamount;
}

template <class Slot>
void Buy(Hands& hands, int product) {
    OpenShopTab(hands, ShopPopup::kItemView);
    hands.PressIn(hands.RowOf<Slot>(product));
    hands.Press("Confirm");
}

// What is not being saved for the cheapest growth that waits for gems.
int SpareGems() {
    // With sensible prices of 300 and 120, 120 is saved, and 500 gems leave 380 to spare. The
    // result can be negative, which rules out a purchase.
    int saved = 0;
    for (const int price : {ArtifactEvolutionPrice(), MarbleEvolutionPrice(), AbilityPrice()}) {
        if (Purchase::IsSensible(price) && (saved == 0 || price < saved)) saved = price;
    }
    return User().Gem() - saved;
}

bool IsDrawLevelReached() {
    const auto& levels = Tables().GachaLevelTableDic;
    // The last level has no next one to reach, so it is ruled out first.
    return User().GachaLevel() < levels.Count() - 1 && User().GachaCount() >= levels[User().GachaLevel()].gachacount;
}

}  // namespace

void Draw(Hands& hands, const Diary& diary) {
    if (!User().IsUnlocked(GameRule::ContentsUnlockStageShop)) return;
    const bool hasMarbles = User().IsUnlocked(GameRule::ContentsUnlockMarble);
    // Marble draws are kept at half the other count: 14 against 30 sends the gems to blue coins,
    // 15 does not. If the pack is too dear, he saves for it and draws no artifacts.
    if (hasMarbles && 2 * User().MarbleGachaCount() < User().GachaCount()) {
        const int pack = product::kBlueCoinPacks.front();
        if (SpareGems() >= PriceOf(pack)) Buy<ShopResourceSlot>(hands, pack);
    } else if (SpareGems() >= PriceOf(product::kArtifactDraws10)) {
        Buy<ShopChestSlot>(hands, product::kArtifactDraws10);
    } else if (diary.LossesInARow() >= kLossesBeforeSingleDraws && SpareGems() >= PriceOf(product::kArtifactDraw)) {
        // A boss that holds him is worth the dearer single draws rather than waiting for ten.
        Buy<ShopChestSlot>(hands, product::kArtifactDraw);
    }

    // The first marble is not worth waiting for ten.
    const int marbleDraw = User().MarbleInventory().empty() ? product::kMarbleDraw : product::kMarbleDraws10;
    if (hasMarbles && User().BlueCoin() >= PriceOf(marbleDraw)) Buy<ShopChestSlot>(hands, marbleDraw);

    if (!IsDrawLevelReached()) return;
    OpenShopTab(hands, ShopPopup::kItemView);
    hands.Press("ButtonChestSpecialReward");
}

}  // namespace mirelo::autoplay
