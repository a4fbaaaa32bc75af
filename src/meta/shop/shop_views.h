// The shop's tabs of gems, of packages and of the offers that return with each rebirth.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "meta/shop/products.h"

namespace mirelo {

// Forward declarations are enough here, as the views hold nothing but pointers to the slots.
class FreeGemSlot;
class ShopGemSlot;
class ShopPackageSlot;
class ShopRebirthProductSlot;

class ShopView_Gem : public Component {
public:
    // The member has the same name as its type and hides it inside the class, hence the mirelo::
    // in front. The length follows the product table, so a pack added there gets a slot as well.
    std::array<mirelo::ShopGemSlot*, product::kGemPacks.size()> ShopGemSlot{};
    mirelo::FreeGemSlot* FreeGemSlot = nullptr;

    void UpdateProductData();
    void UpdateFreeGemData();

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
    std::array<mirelo::ShopRebirthProductSlot*, product::kRebirthOffers.size()> ShopRebirthProductSlot{};

    void Init();

    void Build() override;
    void OnEnable() override;
};

}  // namespace mirelo
