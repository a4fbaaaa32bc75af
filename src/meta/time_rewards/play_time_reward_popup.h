// Pays one item for every half hour of play.
#pragma once

#include "shell/popups/simple_popup.h"

namespace mirelo {

class PlayTimeRewardPopup : public SimplePopupDisableOnly {
public:
    int rewardCount = 0;
    Node *Count = nullptr, *Label_Description1 = nullptr;
    Label *Label_Count = nullptr, *Label_Description2 = nullptr;
    Graphic* Image_Progress = nullptr;

    void Init();  // also on each tick of the clock, while it is open
    void ClaimAll();

    void Build() override;

private:
    Graphic* claimFace = nullptr;
};

}  // namespace mirelo
