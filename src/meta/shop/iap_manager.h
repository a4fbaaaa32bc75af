// Buys the priced products through the store, and grants each one that the player confirms.
#pragma once

#include "core/scene_singleton.h"

namespace mirelo {

class IAPManager : public SceneSingleton<IAPManager> {
public:
    int purchaseProductId = 0;

    // What a buy button does: the store asks, and a confirmed purchase is granted.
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
