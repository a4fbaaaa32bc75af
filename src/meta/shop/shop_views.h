// The shop's tabs of gems, of packages and of the offers that return with each rebirth.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "meta/shop/products.h"

namespace mirelo {

class ShopGemSlot;
class ShopPackageSlot;

class ShopView_Gem : public Component {
public:
    std::array<mirelo::ShopGemSlot*, product::kGemPacks.size()> ShopGemSlot{};
    // OPEN(FreeGemSlot): mirelo::FreeGemSlot* FreeGemSlot = nullptr;

    void UpdateProductData();
    // OPEN(FreeGemSlot): void UpdateFreeGemData(); which calls FreeGemSlot->Init()

    void Build() override;
    void OnEnable() override;
};

class ShopView_Package : public Component {
public:
    std::array<mirelo::ShopPackageSlot*, product::kPackages.size()> ShopPackageSlot{};

    void UpdatePackageData();

    void Build() override;
    void OnEnable() override { UpdatePackageData(); }
};

class ShopView_Rebirth : public Component {
public:
    // OPEN(ShopRebirthProductSlot): std::array<mirelo::ShopRebirthProductSlot*, 5> ShopRebirthProductSlot{};
    // OPEN(ShopRebirthProductSlot): void Init(); which calls Init() of every row

    void Build() override;
    void OnEnable() override;
};

}  // namespace mirelo
