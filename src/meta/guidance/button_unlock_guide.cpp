/*
 * Answers a press on a locked button with the content's name and what opens it.
 */
#include "meta/guidance/button_unlock_guide.h"

#include "core/localization_manager.h"
#include "engine/ui/button.h"
#include "shell/main_scene.h"

namespace mirelo {

void ButtonUnlockGuide::Build() {
    // The node must already have a Button, since its action is set without a check.
    node().Get<Button>()->action = [this] { ShowUnlockGuide(); };
}

void ButtonUnlockGuide::ShowUnlockGuide() const {
    const std::string contentsName = LocalizationManager::Get(content.nameKey);
    // As in LockedContent::IsLocked, a condition function takes precedence over the stage.
    const std::string guideMessage = content.isOpen
                                         ? LocalizationManager::Get(content.conditionKey)
                                         : LocalizationManager::Get("unlockguide_stage", content.unlockStage);
    MainScene::Instance().ShowSimpleMessage(contentsName + "\n" + guideMessage, kRed);
}

}  // namespace mirelo
