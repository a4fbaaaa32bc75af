// The store's own sheet: the product, its price and that nothing is charged. It stands where a store would ask before
// a priced product is bought, and tells the store how it ended.
#pragma once

#include "shell/popups/simple_popup.h"

namespace mirelo {

class PurchaseSheet : public SimplePopup {
public:
    Image* Image_Icon = nullptr;
    Label *Label_Name = nullptr, *Label_Description = nullptr, *Label_Price = nullptr;

    static void Open(int productIndex);

    void Init(int productIndex);
    void ButtonBuy();

    void Build() override;
    void OnDisable() override;

private:
    bool confirmed = false;
};

}  // namespace mirelo
