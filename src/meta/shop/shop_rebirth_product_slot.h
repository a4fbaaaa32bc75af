// A row of the rebirth shop: one draw for gems or an advertisement, so many times in each life.
#pragma once

#include "engine/scene/node.h"
#include "meta/shop/shop_slot.h"

namespace mirelo {

class ShopRebirthProductSlot : public CurrencySlot {
public:
    using CurrencySlot::CurrencySlot;

    Label* Label_Count = nullptr;
    Node *FreeCost = nullptr, *Cost = nullptr, *NoCount = nullptr;
    int maxCount = 0, remainCount = 0;

    void Init() override;
    void ButtonPurchase();
    void Purchase() override;

    void Build() override;

private:
    Sequence ClaimAfterAds();
    void ClaimSuccess();

    SequenceHandle adsSequence;
};

}  // namespace mirelo
