// Asks before gems or blue coins are spent, and has the row that opened it make the purchase.
#pragma once

#include "player/res_type.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

class CurrencySlot;
struct ShopTableData;

class PurchaseConfirmPopup : public SimplePopup {
public:
    Handle<CurrencySlot> ParentObject;
    Image *Image_Icon = nullptr, *Image_CostIcon = nullptr;
    Label *Label_Name = nullptr, *Label_Description = nullptr, *Label_Cost = nullptr;

    void Init(int productIndex);
    void Confirm();

    void Build() override;

private:
    void Describe(const ShopTableData& row);

    Label* Label_Balance = nullptr;
    Node* Balance = nullptr;
    ResType costType = ResType::Gem;
    int cost = 0;
};

}  // namespace mirelo
