// A row that sells draws of artifacts or of marbles.
#pragma once

#include "meta/shop/shop_slot.h"

namespace mirelo {

class Gacha;

class ShopChestSlot : public CurrencySlot {
public:
    ShopChestSlot(int index, const Gacha& gacha) : CurrencySlot(index), gacha(gacha) {}

    void Purchase() override;

    void Build() override;

private:
    const Gacha& gacha;
};

}  // namespace mirelo
