/*
 * Lays out three shop tabs and refreshes the slots embedded in them. Build creates the slots, ties
 * each to a member field and hands the product slots their index; the refresh methods then work
 * through those fields, so Build has to run before them. Enabling a tab refreshes its slots first,
 * and the gem and rebirth tabs then use up a pending notification key.
 */
#include "meta/shop/shop_views.h"

#include "meta/shop/free_gem_slot.h"
#include "meta/shop/priced_slots.h"
#include "meta/shop/shop_look.h"
#include "meta/shop/shop_rebirth_product_slot.h"
#include "player/noti_manager.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

// Whether the key was pending.
bool TakeTempNoti(std::string_view key) {
    // Looking and removing in one go makes a key count once: after the first true answer, later
    // calls return false until the key is set again.
    UserDataManager& user = UserDataManager::Instance();
    if (!user.HasTempNoti(key)) return false;
    user.RemoveTempNoti(key);
    return true;
}

}  // namespace

void ShopView_Gem::Build() {
    // Slot i gets pack i. The slot array takes its length from kGemPacks, so i stays in range for
    // both.
    const auto pack = [this](int i) { return Embed(FIELD(ShopGemSlot[i]), product::kGemPacks[i]); };
    shop::Page(Column(Embed(FIELD(FreeGemSlot)), shop::ShelfTitle("shop_gempacks"),
                      Grid(2, Repeat(std::ssize(ShopGemSlot), pack)), kit::Note("shop_nocharge")))
        .Into(node());
}

void ShopView_Gem::UpdateProductData() {
    for (auto* row : ShopGemSlot) row->Init();
}

void ShopView_Gem::UpdateFreeGemData() {
    FreeGemSlot->Init();
}

void ShopView_Gem::OnEnable() {
    UpdateProductData();
    UpdateFreeGemData();
    // The check runs after the key has been removed, so it works on the state without it.
    if (TakeTempNoti("FreeGem")) NotiManager::Instance().NotiCheck_ShopNoti_GemShop();
}

void ShopView_Package::Build() {
    const auto package = [this](int i) { return Embed(FIELD(ShopPackageSlot[i]), product::kPackages[i].index).Fill(); };
    shop::Page(Column(Repeat(std::ssize(ShopPackageSlot), package), kit::Note("shop_nocharge"))).Into(node());
}

void ShopView_Package::UpdatePackageData() {
    for (auto* row : ShopPackageSlot) row->Init();
}

void ShopView_Rebirth::Build() {
    Widget page = Column(shop::Banner(kit::kConfirm, "shop_rebirthshop", "shop_rebirthshop_description",
                                      kit::Bobbing(kit::Icon("Menu_rebirth", kit::kLargeIcon))));
    page.Add(Repeat(std::ssize(ShopRebirthProductSlot), [this](int i) {
        return Embed(FIELD(ShopRebirthProductSlot[i]), product::kRebirthOffers[i].index).Fill();
    }));
    shop::Page(std::move(page)).Into(node());
}

void ShopView_Rebirth::Init() {
    for (auto* row : ShopRebirthProductSlot) row->Init();
}

void ShopView_Rebirth::OnEnable() {
    Init();
    if (TakeTempNoti("RebirthShop")) NotiManager::Instance().NotiCheck_ShopNoti_RebirthShop();
}

}  // namespace mirelo
