// Reveals one drawn artifact or marble.
#pragma once

#include "meta/rewards/gacha.h"
#include "meta/rewards/reveal.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

// Holds what the artifact and marble popups share, while a subclass passes the draw, the vessel
// and the prefix of its texts. Build has to run before Init, as it makes the cell and the labels
// that Init fills.
class SingleDrawPopup : public SimplePopup {
public:
    Label *Label_Des1 = nullptr, *Label_Des2 = nullptr;

    void Init(int index);

    void Build() override;

protected:
    // Its texts are `keyPrefix` + "_header" and "_description".
    SingleDrawPopup(const Gacha& gacha, Vessel vessel, std::string keyPrefix)
        : gacha(gacha), vessel(vessel), keyPrefix(std::move(keyPrefix)) {}

private:
    // Not a copy, so the draw has to outlive the popup, as the two static ones do.
    const Gacha& gacha;
    Vessel vessel;
    std::string keyPrefix;
    Reveal* reveal = nullptr;
    Node* cell = nullptr;
    Label* Label_Grade = nullptr;
};

class GachaRewardPopup : public SingleDrawPopup {
public:
    // The prefix leads to the keys "gachareward_header" and "gachareward_description".
    GachaRewardPopup() : SingleDrawPopup(Gacha::Artifacts(), Vessel::Egg, "gachareward") {}
};

class MarbleGachaRewardPopup : public SingleDrawPopup {
public:
    MarbleGachaRewardPopup() : SingleDrawPopup(Gacha::Marbles(), Vessel::Orb, "marblegachareward") {}
};

}  // namespace mirelo
