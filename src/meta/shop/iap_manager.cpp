/*
 * Sends a purchase to the store and, once it is confirmed, grants the goods according to the
 * product type in the shop table. The steps after the confirmation share purchaseProductId, so it
 * must be set before PurchaseSuccess runs. Each known type is recorded, granted, then saved and
 * reported; for passes and the piggy bank the saving happens inside their own grant.
 */
#include "meta/shop/iap_manager.h"

#include "meta/buff/ads_buff_manager.h"
#include "meta/goals/daily_mission_manager.h"
#include "meta/passes/pass_popup.h"
#include "meta/rewards/gacha.h"
#include "meta/shop/products.h"
#include "meta/shop/shop_popup.h"
#include "meta/shop/shop_views.h"
#include "meta/time_rewards/piggy_bank_popup.h"
#include "platform/store_client.h"
#include "player/ads_manager.h"
#include "player/analytics_manager.h"
#include "player/noti_manager.h"
#include "player/reward_manager.h"
#include "player/stat_sources.h"
#include "player/user_data_manager.h"
#include "shell/main_scene.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

// How many times the removal of advertisements reports a used buff to the daily missions.
constexpr int kAdsMissionSteps = 5;

}  // namespace

// The store asks the player first; the grant follows only a confirmed purchase.
void IAPManager::Buy(int productIndex) {
    // The index is captured by value and reaches the shared field only on confirmation, so a press
    // on another product in the meantime does not change what this one grants. The manager must
    // still exist when the store answers.
    StoreClient::Instance().Purchase(productIndex, [this, productIndex] {
        purchaseProductId = productIndex;
        PurchaseSuccess();
    });
}

// The record comes first: the removal of advertisements and the doubled effect of a package's artifact are read from
// it.
void IAPManager::PurchaseSuccess() {
    // A row of any type not named below is neither recorded nor granted.
    const ShopTableData& row = product::Row(purchaseProductId);
    if (row.producttype == "Gem") {
        Record();
        GrantGems(row.productamount);
        SaveAndReport();
    } else if (row.producttype == "Package") {
        Record();
        GrantPackage();
        SaveAndReport();
        // Refreshes the shelf after the new count is in place, so that a sold-out package can make
        // room for the next one.
        MainScene::Instance().ShopPopup->ShopView_Package->UpdatePackageData();
    } else if (row.producttype == "GradePass") {
        Record();
        GrantPass();
    } else if (row.producttype == "PiggyBank") {
        Record();
        GrantPiggyBank();
    }
}

void IAPManager::GrantGems(int gems) const {
    RewardManager::Instance().GetGem(gems);
    MainScene::Instance().ShowServerLoading(false);
    PopupManager::Instance().Show_RewardPopup(ResType::Gem, gems);
}

void IAPManager::GrantPackage() const {
    // The removal of advertisements is also listed in kPackages, with 0 gems, so it has to branch
    // off before the lookup.
    if (purchaseProductId == product::kRemoveAds) return GrantAdsRemoval();
    const product::Package* package = product::FindPackage(purchaseProductId);
    if (!package) return;

    RewardManager::Instance().GetGem(package->gems);
    // Packages that are not in kArtifactPackages give gems alone, and then the artifact badges
    // need no check.
    const auto bundle = std::ranges::find(kArtifactPackages, purchaseProductId, &ArtifactPackage::product);
    if (bundle != kArtifactPackages.end()) {
        RewardManager::Instance().GetArtifact(bundle->artifact, 1);
        CheckArtifactBadges();
    }
    ShowResult();
}

void IAPManager::GrantAdsRemoval() const {
    // FreeGemSlot reads this flag as well: from now on a press there claims all that is left
    // without an advertisement.
    AdsManager::isAdsRemoveStatus = true;
    AdsBuffManager::Instance().AdsBuffCheck();
    NotiManager::Instance().NotiCheck_AdsBuffNoti();
    ShowResult();
    for (int step = 0; step < kAdsMissionSteps; ++step)
        DailyMissionManager::Instance().CheckDailyMissionUp(kMissionBuffUse);
}

void IAPManager::GrantPass() const {
    const auto pass = std::ranges::find(kGradePasses, purchaseProductId, &GradePass::product);
    // A pass missing from the table is still saved and reported, but no result is shown.
    if (pass == kGradePasses.end()) return SaveAndReport();
    ShowResult();
    SaveAndReport();
    // The popup may not exist, in which case there is nothing to refresh.
    if (PassPopup* popup = PopupManager::Instance()._PassPopup) popup->Init(std::string(pass->key));
    NotiManager::Instance().NotiCheck_PassNoti();
}

void IAPManager::GrantPiggyBank() const {
    // Another product of this type empties nothing and pays nothing, but is still saved and
    // reported.
    if (purchaseProductId == product::kPiggyBank) {
        // The payout is a fixed amount from GameRule, not the contents of the bank, so emptying it
        // first does not change the gems.
        PiggyBankPopup::EmptyBank();
        GrantGems(GameRule::PiggyBankWithdrawCashGem);
    }
    // Saved after both steps, so that the emptied bank and the new gems are stored together.
    SaveAndReport();
    if (PiggyBankPopup* popup = PopupManager::Instance()._PiggyBankPopup) popup->Init();
    NotiManager::Instance().NotiCheck_PiggyBankNoti();
}

void IAPManager::ShowResult() const {
    MainScene::Instance().ShowServerLoading(false);
    PopupManager::Instance().Show_PurchaseResultPopup(purchaseProductId);
}

void IAPManager::Record() const {
    // Changes the player's own list in place; the shop slots read these counts to tell what is
    // sold out.
    product::CountPurchase(UserDataManager::Instance().EditProductPurchaseList(), purchaseProductId);
}

void IAPManager::SaveAndReport() const {
    UserDataManager::Instance().SaveToServerData(false, false, false);
    AnalyticsManager::Instance().ReportPurchaseProduct(purchaseProductId);
}

}  // namespace mirelo
