// Lists the eight series of achievements.
#pragma once

#include <array>

#include "meta/goals/achievement_manager.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

class AchievementSlot;

class AchievementPopup : public SimplePopupDisableOnly {
public:
    // Element i shows series i, an order set by Init. The pointers are null until Build embeds the
    // slots.
    std::array<AchievementSlot*, kAchievementSeriesCount> AchievmentSlot{};
    Button* Button_ClaimAll = nullptr;

    void Init();
    void ClaimAll();

    void Build() override;
};

}  // namespace mirelo
