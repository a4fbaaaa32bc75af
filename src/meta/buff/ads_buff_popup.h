// Shows the buff and sells time of it: once a day for free, then for gems or for an advertisement.
#pragma once

#include "shell/popups/simple_popup.h"

namespace mirelo {

class AdsBuffPopup : public SimplePopup {
public:
    Label *Label_RemainTime = nullptr, *Label_Guide1 = nullptr;
    Label *Label_CostGem = nullptr, *Label_DailyCount = nullptr, *Label_AdsCount = nullptr;
    Node *Applying = nullptr, *Label_Guide2 = nullptr;
    Node *FreeCost = nullptr, *GemCost = nullptr, *AdsCost = nullptr, *AdsSkipApplying = nullptr;

    void BuffInfoUpdate();
    void FreeCostButtonBuff();
    void ButtonBuff();
    void ButtonAdsBuff();

    void Build() override;
    void Start() override;
    // The clock, which turns in the same frame as the lobby's.
    void Update() override;

private:
    void ShowRemainingTime();
    Sequence WatchAdvertisement();
    void Grant();

    SequenceHandle adsSequence;
    int shownSeconds = -1;
};

}  // namespace mirelo
