// Shows what a rebirth gives, asks once more, and performs it.
#pragma once

#include "growth/rebirth/rebirth_preview.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

class ConfirmPanel;

class RebirthPopup : public SimplePopup {
public:
    RebirthPreview preview;  // as it stood when the popup opened
    Image* Image_Grade = nullptr;
    Label *Label_Name = nullptr, *Label_Guide = nullptr, *Label_ConditionStage = nullptr, *Label_RemainCount = nullptr;
    Label *Label_Effect1 = nullptr, *Label_Effect2 = nullptr, *Label_Effect3 = nullptr, *Label_Effect4 = nullptr;
    Node *NewGradeEffect = nullptr, *AlertGuide = nullptr, *FirstRebirthGuide = nullptr, *RewardList = nullptr;
    ConfirmPanel* RebirthConfirmPopup = nullptr;

    void Init() { SetRebirthResult(); }
    void ButtonRebirth();
    void SetRebirth();

    void Build() override;

private:
    Widget BuildEmblem();
    void SetRebirthResult();
    void ShowGrade(int heldGrade);
    void ShowRewards();
};

}  // namespace mirelo
