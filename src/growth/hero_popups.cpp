/*
 * Opens the popups of the hero's side of growth. Some are taken from a reused instance and others
 * are made as a new copy; where there is something to fill in, Init runs before Opened. A reused
 * popup still carries its last contents, so its Init has to set everything that can differ.
 */
#include "growth/abilities/ability_popup.h"
#include "growth/awakening/awakening_reset_popup.h"
#include "growth/character/character_buff_detail_popup.h"
#include "growth/items/durability_up_popup.h"
#include "growth/items/item_merge_popup.h"
#include "growth/items/item_popup.h"
#include "growth/skills/skill_combination_effect_popup.h"
#include "growth/skills/skill_popup.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void PopupManager::Show_ItemPopup(int uid, bool isBook, int index) {
    auto& popup = Reused(_ItemPopup);
    popup.Init(uid, isBook, index);
    Opened(popup);
}

void PopupManager::Show_ItemMergePopup() {
    auto& popup = Reused(_ItemMergePopup);
    popup.Init();
    Opened(popup);
}

// Gives the popup back so that the caller can link itself to it, as ItemPopup::ButtonDurability
// does with ParentPopup. That link is set after Init has run.
DurabilityUpPopup& PopupManager::Show_DurabilityUpPopup(int itemUid) {
    auto& popup = NewCopy<DurabilityUpPopup>();
    popup.Init(itemUid);
    return Opened(popup);
}

void PopupManager::Show_CharacterBuffDetailPopup(Stat type) {
    auto& popup = NewCopy<CharacterBuffDetailPopup>();
    popup.Init(type);
    Opened(popup);
}

void PopupManager::Show_SkillPopup(int index, bool isBook, bool isSkillSelect) {
    auto& popup = Reused(_SkillPopup);
    popup.Init(index, isBook, isSkillSelect);
    Opened(popup);
}

void PopupManager::Show_SkillCombinationEffectPopup() {
    Opened(NewCopy<SkillCombinationEffectPopup>());
}

void PopupManager::Show_AbilityPopup(int index) {
    auto& popup = Reused(_AbilityPopup);
    popup.Init(index);
    Opened(popup);
}

AwakeningResetPopup& PopupManager::Show_AwakeningResetPopup() {
    return Opened(NewCopy<AwakeningResetPopup>());
}

}  // namespace mirelo
