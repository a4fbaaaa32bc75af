// What every row of the shop has: a product, and the labels and picture that show it.
#pragma once

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class ShopSlot : public Component {
public:
    explicit ShopSlot(int index) : index(index) {}

    const int index;
    Label *Label_Name = nullptr, *Label_Cost = nullptr;
    Image* Image_Icon = nullptr;

protected:
    // The name is the product's summary, with its amount.
    void ShowSummaryAndIcon();
};

// A row that is paid in gems or blue coins, after a confirmation.
class CurrencySlot : public ShopSlot {
public:
    using ShopSlot::ShopSlot;

    virtual void Init();
    void ShowPurchaseConfirm();
    // Takes the cost without a look at the balance; the confirmation has done that.
    virtual void Purchase() = 0;
};

}  // namespace mirelo
