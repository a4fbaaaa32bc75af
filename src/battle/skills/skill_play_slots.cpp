/*
 * Builds the two kinds of placeholder cell and answers a press on them: an empty slot opens the
 * character popup at its skill view, and a locked slot tells which stage opens the next one.
 */
#include "battle/skills/skill_play_slots.h"

#include "battle/stage/game_manager.h"
#include "core/localization_manager.h"
#include "data/game_rule.h"
#include "growth/character/character_popup.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/main_scene.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void SkillPlayEmptySlot::Build() {
    Widget hint = kit::Outlined(kit::kPanel)
                      .Edit<Box>([](Box& box) { box.outlineColor = kit::kMain; })
                      .Add(kit::Pulsing(kit::Icon("Kit_plus", kit::kSmallIcon)))
                      .Cover();
    kit::EmptyCell("Kit_plus")
        .Add(hint.Hidden().Bind(FIELD(Helper)))
        .OnPress(ACTION(GoCharacterSkillView))
        .Into(node());
}

void SkillPlayEmptySlot::GoCharacterSkillView() {
    // Outside normal play, such as after a defeat or on the way into a dungeon, the press does
    // nothing.
    if (!GameManager::Instance().isNormalPlaying) return;
    PopupManager::Instance().Show_CharacterPopup();
    MainScene::Instance().CharacterPopup->ShowCharacterView(CharacterPopup::kSkill);
}

void SkillPlayLockSlot::Build() {
    kit::EmptyCell("Kit_lock").OnPress(ACTION(ShowUnLockInfo)).Into(node());
}

void SkillPlayLockSlot::ShowUnLockInfo() {
    const auto& stages = GameRule::SkillSlockUnlockStage;
    const int open = UserDataManager::Instance().OpenSlots(stages);
    // With every slot open there is no next condition, and stages[open] would read past the end.
    // With 2 open, stages[2] belongs to the third slot.
    if (open == std::ssize(stages)) return;
    MainScene::Instance().ShowSimpleMessage(LocalizationManager::Get("skill_nextunlockcondition", stages[open]), kRed);
}

}  // namespace mirelo
