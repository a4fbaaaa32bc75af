#include "driver/autoplayer/habits.h"
#include "meta/quests/quest_manager.h"
#include "meta/quests/quest_slot.h"
#include "shell/main_scene.h"

namespace mirelo::autoplay {

void ClaimQuests(Hands& hands) {
    constexpr int kChestsAtATime = 12;  // hundreds wait after a rebirth, and the other habits want their turn
    for (int chests = 0; chests < kChestsAtATime; ++chests) {
        if (!QuestManager::QuestChecker() || User().RebirthRewardClaimable()) return;
        if (std::ssize(User().ItemInventory()) > GameRule::ItemMaxInventoryCount) return MergeEveryItem(hands);
        hands.BackTo(nullptr);
        hands.Press(*MainScene::Instance().Lobby->QuestSlot->Button_Claim);
        ChooseSkill(hands);
    }
}

}  // namespace mirelo::autoplay
