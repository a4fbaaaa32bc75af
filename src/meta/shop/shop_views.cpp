#include "meta/shop/shop_views.h"

#include "meta/shop/priced_slots.h"
#include "meta/shop/shop_look.h"
#include "player/noti_manager.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

// Whether the key was pending.
bool TakeTempNoti(std::string_view key) {
    UserDataManager& user = UserDataManager::Instance();
    if (!user.HasTempNoti(key)) return false;
    user.RemoveTempNoti(key);
    return true;
}

}  // namespace

void ShopView_Gem::Build() {
    const auto pack = [this](int i) { return Embed(FIELD(ShopGemSlot[i]), product::kGemPacks[i]); };
    shop::Page(Column(
                   // OPEN(FreeGemSlot): Embed(FIELD(FreeGemSlot)),
                   shop::ShelfTitle("shop_gempacks"), Grid(2, Repeat(std::ssize(ShopGemSlot), pack)),
                   kit::Note("shop_nocharge")))
        .Into(node());
}

void ShopView_Gem::UpdateProductData() {
    for (auto* row : ShopGemSlot) row->Init();
}

void ShopView_Gem::OnEnable() {
    UpdateProductData();
    // OPEN(FreeGemSlot): UpdateFreeGemData();
    if (TakeTempNoti("FreeGem")) NotiManager::Instance().NotiCheck_ShopNoti_GemShop();
}

void ShopView_Package::Build() {
    const auto package = [this](int i) { return Embed(FIELD(ShopPackageSlot[i]), product::kPackages[i].index); };
    shop::Page(Column(Repeat(std::ssize(ShopPackageSlot), package), kit::Note("shop_nocharge"))).Into(node());
}

void ShopView_Package::UpdatePackageData() {
    for (auto* row : ShopPackageSlot) row->Init();
}

void ShopView_Rebirth::Build() {
    Widget page = Column(shop::Banner(kit::kConfirm, "shop_rebirthshop", "shop_rebirthshop_description",
                                      kit::Bobbing(kit::Icon("Menu_rebirth", kit::kLargeIcon))));
    // OPEN(ShopRebirthProductSlot): page.Add(shop::Shelf(...)) of Embed(FIELD(ShopRebirthProductSlot[i]), 9008001 + i)
    shop::Page(std::move(page)).Into(node());
}

void ShopView_Rebirth::OnEnable() {
    // OPEN(ShopRebirthProductSlot): Init();
    if (TakeTempNoti("RebirthShop")) NotiManager::Instance().NotiCheck_ShopNoti_RebirthShop();
}

}  // namespace mirelo
