// A dark screen with a clock, behind which the battle goes on unseen. It is drawn only when something on it changes.
#pragma once

#include <optional>

#include "player/utc_time.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

class PowerSaveModePopup : public SimplePopupDisableOnly {
public:
    static constexpr float unlockTime = 1;

    // Set by the assembly. Together they hold everything else that the scene draws.
    Canvas *Canvas_Background = nullptr, *Canvas_GameView = nullptr, *Canvas_Main = nullptr;
    Label *Label_Time = nullptr, *Label_Date = nullptr, *Label_Stage = nullptr, *Label_MaxStage = nullptr;
    Graphic* Image_Gauge = nullptr;
    Button* Button_Unlock = nullptr;

    void Init();
    void PressButton();
    void ReleaseButton();
    void SetUnlock() { Close(); }

    void Build() override;
    void OnDisable() override;

private:
    void ShowGame(bool isShown);
    void SetGauge(float fill);
    void UpdateLabels();
    Sequence FetchServerTime();
    Sequence RunClock();
    Sequence RunDisplay();
    Sequence FillGauge();

    std::optional<UtcTime> curUtcTime_PowerSaveMode;  // none until the server has told it
    SequenceHandle pressSequence;
};

}  // namespace mirelo
