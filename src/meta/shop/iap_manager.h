// Grants the priced products. No store stands behind it, so no money is charged.
#pragma once

#include "core/scene_singleton.h"

namespace mirelo {

class IAPManager : public SceneSingleton<IAPManager> {
public:
    int purchaseProductId = 0;

    // What a buy button does.
    void Buy(int productIndex);
    void PurchaseSuccess();

private:
    void GrantGems(int gems) const;
    void GrantPackage() const;
    void GrantAdsRemoval() const;
    void GrantPass() const;
    void GrantPiggyBank() const;
    void ShowResult() const;
    void Record() const;
    void SaveAndReport() const;
};

}  // namespace mirelo
