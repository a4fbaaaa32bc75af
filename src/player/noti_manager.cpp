/*
 * Recomputes the red dots from the player's state. Each check asks a rule of badges, a stored mark
 * or its caller, and hands the answer to Set, which signals only a change. A dot inside a screen
 * is then rolled up into that screen's lobby tab. The roll-up reads the stored dots and not the
 * rules, so a dot has to be set before its tab is. The two merge checks light a neighbouring dot
 * through its forced argument, which makes their place in CheckAll matter.
 */
#include "player/noti_manager.h"

#include "data/data_table_manager.h"
#include "player/backend_controller.h"
#include "player/badge_rules.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

using enum Badge;

UserDataManager& User() {
    return UserDataManager::Instance();
}

const DataTables& Tables() {
    return DataTableManager::Instance();
}

}  // namespace

void NotiManager::Set(Badge badge, bool isOn) {
    Dot& dot = dots[static_cast<int>(badge)];
    // The new value is stored before the signal goes out, so a listener that asks IsOn gets the
    // value it was sent. Dots start off, so a first false is silent.
    if (std::exchange(dot.isOn, isOn) != isOn) dot.changed.emit(isOn);
}

void NotiManager::RollUp(Badge tab, std::initializer_list<Badge> below) {
    Set(tab, std::ranges::any_of(below, [this](Badge badge) { return IsOn(badge); }));
}

void NotiManager::CheckAll() {
    NotiCheck_CharacterNoti_Item();
    // Has to follow the unforced item check, which would otherwise turn off the dot that a
    // possible merge has just lit. The artifact pair below keeps the same order.
    NotiCheck_CharacterNoti_ItemMerge();
    NotiCheck_CharacterNoti_Awakening();
    NotiCheck_CharacterNoti_Skill();
    NotiCheck_CharacterNoti_Ability();
    NotiCheck_CharacterNoti_Summary();
    NotiCheck_PetNoti_Artifact();
    NotiCheck_PetNoti_ArtifactMerge();
    NotiCheck_PetNoti_Spirit();
    NotiCheck_PetNoti_Marble();
    NotiCheck_PetNoti_Seal();
    NotiCheck_ShopNoti_GemShop();
    NotiCheck_BookNoti();
    NotiCheck_DungeonNoti();
    NotiCheck_PassNoti();
    NotiCheck_PiggyBankNoti();
    NotiCheck_AdsBuffNoti();
}

void NotiManager::NotiCheck_CharacterNoti_Item(bool forced) {
    const bool hasNewItem = User().HasTempNoti("NewItem");
    // Reading uses the mark up: a new item lights the dot for one unforced check, and the next one
    // turns it off unless another item has come.
    User().RemoveTempNoti("NewItem");
    Set(CharacterNoti_Item, hasNewItem || forced);
    NotiCheck_LobbyNoti_Character();
}

void NotiManager::NotiCheck_CharacterNoti_ItemMerge() {
    Set(CharacterNoti_ItemMerge, badges::CanMergeItems(User(), Tables()));
    // The tab does not list the merge dot, so a possible merge reaches the lobby through the item
    // dot.
    if (IsOn(CharacterNoti_ItemMerge)) NotiCheck_CharacterNoti_Item(true);
}

void NotiManager::NotiCheck_CharacterNoti_Awakening() {
    Set(CharacterNoti_Awakening, badges::CanAwakenHero(User(), Tables()));
    NotiCheck_LobbyNoti_Character();
}

void NotiManager::NotiCheck_CharacterNoti_Skill() {
    Set(CharacterNoti_Skill, false);
    NotiCheck_LobbyNoti_Character();
}

void NotiManager::NotiCheck_CharacterNoti_Ability() {
    Set(CharacterNoti_Ability, badges::CanEquipAbility(User()));
    NotiCheck_LobbyNoti_Character();
}

void NotiManager::NotiCheck_CharacterNoti_Summary() {
    // One answer feeds both dots, so they cannot differ, and the tab needs to list only the first.
    const bool isDue = badges::IsPlayTimeRewardDue(User());
    Set(CharacterNoti_Summary, isDue);
    Set(CharacterNoti_PlayTimeReward, isDue);
    NotiCheck_LobbyNoti_Character();
}

void NotiManager::NotiCheck_PetNoti_Artifact(bool forced) {
    const bool hasFreeSlot = badges::HasFreeArtifactSlot(User());
    // A free slot shows the hint, no free slot with artifacts in the inventory hides it, and no
    // free slot with an empty inventory sends nothing.
    if (!hasFreeSlot || !User().ArtifactInventory().empty()) artifactEquipHinted.emit(hasFreeSlot);
    // The unlock stage holds back even a forced dot, though not the hint.
    Set(PetNoti_Artifact, (hasFreeSlot || forced) && User().IsUnlocked(GameRule::ContentsUnlockStagePet));
    NotiCheck_LobbyNoti_Pet();
}

void NotiManager::NotiCheck_PetNoti_ArtifactMerge() {
    Set(PetNoti_ArtifactMerge, badges::CanMergeArtifacts(User(), Tables()));
    if (IsOn(PetNoti_ArtifactMerge)) NotiCheck_PetNoti_Artifact(true);
}

void NotiManager::NotiCheck_PetNoti_Spirit() {
    Set(PetNoti_Spirit, badges::CanGrowSpirit(User(), Tables()));
    NotiCheck_LobbyNoti_Pet();
}

void NotiManager::NotiCheck_PetNoti_Marble() {
    const bool hasFreeSlot = badges::HasFreeMarbleSlot(User());
    const bool canFillIt = hasFreeSlot && badges::OwnsMarblesForAllSlots(User());
    // With a free slot but too few marbles nothing is sent: the hint stays as it was, while the
    // dot goes off.
    if (canFillIt || !hasFreeSlot) marbleEquipHinted.emit(canFillIt);
    Set(PetNoti_Marble, canFillIt && User().IsUnlocked(GameRule::ContentsUnlockMarble));
    NotiCheck_LobbyNoti_Pet();
}

void NotiManager::NotiCheck_PetNoti_Seal() {
    const auto [first, second, third] = badges::ReadySeals(User(), Tables());
    Set(PetNoti_Seal_Sub0, first);
    Set(PetNoti_Seal_Sub1, second);
    Set(PetNoti_Seal_Sub2, third);
    // If only the second seal is ready, Sub1 and this dot light, and the tab sees this one.
    Set(PetNoti_Seal, first || second || third);
    NotiCheck_LobbyNoti_Pet();
}

void NotiManager::NotiCheck_ShopNoti_GemShop() {
    // Unlike NewItem, this mark is not removed by the check, so repeated checks keep the dot lit
    // while the mark stands.
    Set(ShopNoti_GemShop, User().HasTempNoti("FreeGem"));
    NotiCheck_LobbyNoti_Shop();
}

void NotiManager::NotiCheck_ShopNoti_RebirthShop() {
    Set(ShopNoti_RebirthShop, User().HasTempNoti("RebirthShop"));
    NotiCheck_LobbyNoti_Shop();
}

// This dot sits in the lobby itself, so no roll-up follows.
void NotiManager::NotiCheck_BookNoti() {
    Set(LobbyNoti_Book, badges::CanClaimInBook(User()));
}

void NotiManager::NotiCheck_DungeonNoti() {
    Set(LobbyNoti_Dungeon, badges::HasNewDungeon(User()));
}

void NotiManager::NotiCheck_PassNoti() {
    Set(LobbyNoti_Pass, badges::IsPassWaiting(User(), Tables()));
}

void NotiManager::NotiCheck_PiggyBankNoti() {
    Set(LobbyNoti_PiggyBank, badges::IsPiggyBankWaiting(User()));
}

void NotiManager::NotiCheck_AdsBuffNoti() {
    Set(LobbyNoti_AdsBuff, badges::CanStartAdsBuff(User()));
}

// The caller brings the result, and while the content is locked the dot stays off even for true.
void NotiManager::NotiCheck_AchievementNoti(bool result) {
    Set(LobbyNoti_Achievement, result && User().IsUnlocked(GameRule::ContentsUnlockStageAchievement));
}

void NotiManager::NotiCheck_DailyMissionNoti(bool result) {
    Set(LobbyNoti_DailyMission, result && User().IsUnlocked(GameRule::ContentsUnlockStageDailyMission));
}

void NotiManager::NotiCheck_NoticeNoti() {
    const auto& news = BackendController::Instance().NewsData;
    // Calling front() on an empty list is undefined, so the emptiness test must come first.
    Set(LobbyNoti_Notice, badges::IsNoticeUnread(User(), news.empty() ? "" : news.front().id));
}

void NotiManager::NotiCheck_LobbyNoti_Character() {
    RollUp(LobbyNoti_Character, {CharacterNoti_Item, CharacterNoti_Awakening, CharacterNoti_Skill,
                                 CharacterNoti_Ability, CharacterNoti_Summary});
}

void NotiManager::NotiCheck_LobbyNoti_Pet() {
    RollUp(LobbyNoti_Pet, {PetNoti_Artifact, PetNoti_Spirit, PetNoti_Marble, PetNoti_Seal});
}

void NotiManager::NotiCheck_LobbyNoti_Shop() {
    RollUp(LobbyNoti_Shop, {ShopNoti_GemShop, ShopNoti_RebirthShop});
}

}  // namespace mirelo
