// The rows of priced products: gem packs, packages and passes. Each press asks the store to buy it.
#pragma once

#include "engine/base/color.h"
#include "meta/shop/shop_slot.h"

namespace mirelo {

class PricedSlot : public ShopSlot {
public:
    using ShopSlot::ShopSlot;

    void ButtonPurchase();
};

class ShopGemSlot : public PricedSlot {
public:
    using PricedSlot::PricedSlot;

    Node* BonusTag = nullptr;
    Label* Label_Bonus = nullptr;

    void Init();

    void Build() override;
};

// A wide row for a product that sells out.
class LimitedSlot : public PricedSlot {
public:
    using PricedSlot::PricedSlot;

    Label *Label_Description = nullptr, *Label_Description2 = nullptr;
    Button* PurchaseButton = nullptr;
    Node* AlreadyPurchased = nullptr;
    kit::ShineEffect* ShinyEffect = nullptr;
    bool isAlreadyPurchased = false;

    virtual void Init();

protected:
    void BuildRow(Color color);
};

class ShopPackageSlot : public LimitedSlot {
public:
    using LimitedSlot::LimitedSlot;

    // Also takes the row off the shelf, or puts it there.
    void Init() override;

    void Build() override;
};

class ShopPassSlot : public LimitedSlot {
public:
    using LimitedSlot::LimitedSlot;

    void Build() override;
};

}  // namespace mirelo
