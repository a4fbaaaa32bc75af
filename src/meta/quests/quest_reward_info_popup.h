// Lists the chance of each item grade in a chest, at the player's rebirth grade.
#pragma once

#include <array>

#include "player/reward_manager.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

class QuestRewardInfoPopup : public SimplePopup {
public:
    std::array<Label*, kMaxItemGrade> Label_Prob{};  // their nodes are "Label_Prob1" to "Label_Prob7"

    void UpdateRewardInfo();

    void Build() override;
    void Start() override { UpdateRewardInfo(); }
};

}  // namespace mirelo
