// Shows the gold earned while the game was closed, and pays it when it closes, by whatever means.
#pragma once

#include "shell/popups/simple_popup.h"

namespace mirelo {

class RewardSlot;

class OfflineRewardPopup : public SimplePopup {
public:
    int offlineTime = 0;  // seconds
    double rewardGold = 0;
    int monsterKillCount = 0;
    Label *Label_OfflineTime = nullptr, *Label_MonsterKillCount = nullptr;
    mirelo::RewardSlot* RewardSlot = nullptr;
    Node *Label_Guide1 = nullptr, *Label_Guide2 = nullptr;

    void Init(int time, double gold, int count);

    void Build() override;
    void OnDisable() override;
};

}  // namespace mirelo
