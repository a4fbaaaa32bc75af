// The shop: four tabs in a sheet that is always in the main scene.
#pragma once

#include <array>

#include "shell/popups/simple_popup.h"

namespace mirelo {

class ShopView_Gem;
class ShopView_Item;
class ShopView_Package;
class ShopView_Rebirth;

class ShopPopup : public SimplePopupDisableOnly {
public:
    // These values index ShopView and number the tabs, so a new view goes before kViewCount and
    // takes the same place in Build.
    enum View { kGemView, kItemView, kPackageView, kRebirthView, kViewCount };

    std::array<Node*, kViewCount> ShopView{};
    // The mirelo:: is needed because the member has the same name as its class and hides it.
    mirelo::ShopView_Gem* ShopView_Gem = nullptr;
    mirelo::ShopView_Item* ShopView_Item = nullptr;
    mirelo::ShopView_Package* ShopView_Package = nullptr;
    mirelo::ShopView_Rebirth* ShopView_Rebirth = nullptr;
    Button *Button_Gem = nullptr, *Button_Item = nullptr, *Button_Package = nullptr, *Button_Rebirth = nullptr;

    void ShowShopView(int index);

    void Build() override;
    void OnEnable() override;
    // Build leaves all four views hidden, so one has to be chosen here.
    void Start() override { ShowShopView(kItemView); }
    void OnDisable() override;
};

}  // namespace mirelo
