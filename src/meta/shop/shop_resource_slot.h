// A row that sells gold or blue coins for gems.
#pragma once

#include "meta/shop/shop_slot.h"
#include "player/res_type.h"

namespace mirelo {

class ShopResourceSlot : public CurrencySlot {
public:
    ShopResourceSlot(int index, ResType sells) : CurrencySlot(index), sells(sells) {}

    void Purchase() override;

    void Build() override;

private:
    ResType sells;
};

}  // namespace mirelo
