// The lobby's card of the current guide quest. Once the quest is done, a press on it opens its chest.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class QuestSlot : public Component {
public:
    int index = 1;
    Label *Label_Title = nullptr, *Label_Description = nullptr;
    Button* Button_Claim = nullptr;
    Node *Noti = nullptr, *RewardClaimStatus = nullptr;
    Node *RewardFrame = nullptr, *ItemReward = nullptr, *SkillReward = nullptr, *SpecialChestEffect = nullptr;
    Node* Trophy = nullptr;  // in the chest's place once the line is finished
    ParticleSystem* SpecialChestGetEffect = nullptr;

    void Init(int quest, bool isDone);
    void MaxInit();
    static std::string QuestTypeToString(std::string_view type);  // a format for the quest's two parameters

    void ClaimQuestReward();
    void ClaimQuestMultipleReward();

    void Build() override;

private:
    void ShowDone(bool isDone);
    void OpenSpecialChest();
};

}  // namespace mirelo
