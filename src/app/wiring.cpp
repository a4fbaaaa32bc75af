/*
 * Connects signals to the managers and the main scene that react to them, so that a sender need
 * not know its receivers. Awake runs the groups one after another. The senders are looked up there
 * and must exist by then, whereas the handlers below capture nothing and ask for their receivers
 * only when a signal fires.
 */
#include "app/wiring.h"

#include "battle/skills/skill_manager.h"
#include "core/localization_manager.h"
#include "meta/goals/achievement_manager.h"
#include "platform/local_store.h"
#include "player/analytics_manager.h"
#include "player/noti_manager.h"
#include "player/reward_manager.h"
#include "shell/lobby/lobby.h"
#include "shell/main_scene.h"

namespace mirelo {

// Translates the key when the message is shown, so the text follows the language set at that time.
void Wiring::Toast(std::string_view key, Color color) {
    MainScene::Instance().ShowSimpleMessage(LocalizationManager::Get(key), color);
}

void Wiring::Awake() {
    WireEconomy();
    WireBadges();
    WireStore();
    WireBattle();
    WireClock();
    WireSaves();
    WireAdsAndStore();
}

void Wiring::WireEconomy() {
    RewardManager& rewards = RewardManager::Instance();
    On(rewards.goldChanged, [] { MainScene::Instance().Lobby->LevelUpButtonInteractableControl(); });
    On(rewards.gemsUsed, [](int gems) { AnalyticsManager::Instance().ReportUseGem(gems); });
    On(rewards.gemsGained, [](int gems) { AnalyticsManager::Instance().ReportGetGem(gems); });
    On(rewards.stonesChanged, [] { NotiManager::Instance().NotiCheck_CharacterNoti_Awakening(); });
    On(rewards.resourcesChanged, [](double goldGained) { MainScene::Instance().UpdateResourceStatus(goldGained); });
    On(rewards.achievementCounted, [] { AchievementManager::Instance().CheckAchievement(); });
    On(rewards.bookChanged, [] { NotiManager::Instance().NotiCheck_BookNoti(); });
    // One change of items can affect three badges, so all three checks run. A further badge that
    // depends on items belongs here too.
    On(rewards.itemsChanged, [] {
        NotiManager& badges = NotiManager::Instance();
        badges.NotiCheck_CharacterNoti_Item();
        badges.NotiCheck_CharacterNoti_ItemMerge();
        badges.NotiCheck_PetNoti_Seal();
    });
    // A skill already at its top level gives only this message, while a granted one also goes
    // through the badge, level and slot updates below.
    On(rewards.skillAlreadyMaxed, [] { Toast("message_skillmaxlevel", kRed); });
    On(rewards.skillGranted, [](int index) {
        NotiManager::Instance().NotiCheck_CharacterNoti_Skill();
        Toast("message_skillget", kGreen);
        SkillManager::Instance().SetSkillLevelUp(index);
        SkillManager::Instance().SetSkillSlotUpdate();
    });
}

void Wiring::WireBadges() {
    NotiManager& badges = NotiManager::Instance();
    On(badges.artifactEquipHinted, [](bool shown) { MainScene::Instance().UpdateArtifactEquipInfo(shown); });
    On(badges.marbleEquipHinted, [](bool shown) { MainScene::Instance().UpdateMarbleEquipInfo(shown); });
}

void Wiring::WireStore() {
    // LocalStore is a member of Game built before the engine, so it exists before any scene
    // awakes.
    On(LocalStore::Instance().writeFailed, [] { Toast("message_storewritefailed", kRed); });
}

}  // namespace mirelo
