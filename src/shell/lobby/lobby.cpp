/*
 * Runs the level-up button, the choice between quest and rebirth slot, and the popups of the menu.
 * curLevel, maxLevel and costGold are cached: PriceNextLevel renews the level and its price, and
 * UpdateLevelUpButtonData renews all three and the labels. LevelUpButtonInteractableControl reads
 * gold and level afresh but trusts the cached price and maximum, so the cache must be renewed
 * after a change of level.
 */
#include "shell/lobby/lobby.h"

#include "battle/hero/character.h"
#include "battle/stage/game_manager.h"
#include "core/common_class.h"
#include "core/localization_manager.h"
#include "core/pooling_manager.h"
#include "core/sound_manager.h"
#include "data/data_table_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "meta/goals/achievement_manager.h"
#include "meta/goals/daily_mission_manager.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/lobby/level_price.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void Lobby::Start() {
    UpdateLevelUpButtonData();
    UpdateRebirthRewardSlot();
}

void Lobby::PriceNextLevel() {
    curLevel = UserDataManager::Instance().CharacterLevel();
    costGold =
        LevelPrice(curLevel, DataTableManager::Instance().CharacterLevelTableDic[kHeroLevelRowIndex].basecostgold);
}

void Lobby::UpdateLevelUpButtonData() {
    maxLevel = DataTableManager::Instance().CharacterTableDic[charIndex].maxlevel;
    PriceNextLevel();
    Label_Level->SetKey("lobby_level", curLevel);
    if (curLevel < maxLevel) {
        Label_CostGold->SetText(CommonClass::BigIntToString(costGold));
    } else {
        Label_CostGold->SetKey("lobby_level_max");
    }
    LevelUpButtonInteractableControl();
}

void Lobby::LevelUpButtonInteractableControl() {
    const UserDataManager& user = UserDataManager::Instance();
    Button_LevelUp->interactable = costGold <= user.Gold() && user.CharacterLevel() < maxLevel;
}

void Lobby::CharacterLevelUp() {
    UserDataManager& user = UserDataManager::Instance();
    const auto canBuy = [&] { return user.CharacterLevel() < maxLevel && user.Gold() >= costGold; };
    // The gold may have changed since the button was last enabled, so a press that buys nothing
    // just corrects its state.
    if (!canBuy()) return LevelUpButtonInteractableControl();
    do {
        // Pay before raising the level, as costGold is the price from the present one. With a base
        // cost of 100 and 250 gold at level 1, the loop pays 100, then 101, and stops at level 3
        // with 49 left, because the next step costs 103.
        RewardManager::Instance().ConsumeCost(ResType::Gold, costGold);
        user.AddCharacterLevel(1);
        PriceNextLevel();
        // Inside the loop, so that each level bought counts for the mission; the work after the
        // loop is done once per press.
        DailyMissionManager::Instance().CheckDailyMissionUp(kMissionLevelUp);
    } while (canBuy());

    // The record only rises, and does so before the achievements are checked. curLevel is already
    // the new level here.
    if (user.AchMaxCharacterLevel() < curLevel) user.SetAchMaxCharacterLevel(curLevel);
    AchievementManager::Instance().CheckAchievement();
    GameManager::RefreshCharacterStats();
    UpdateLevelUpButtonData();
    Node& hero = GameManager::Instance().character->node();
    PoolingManager::Instance().Pool_LevelUpEffect->GetObject(hero).SetWorldPosition({hero.position.x, 0, 0});
    SoundManager::Instance().PlayFX("LevelUp");
}

void Lobby::UpdateRebirthRewardSlot() {
    const UserDataManager& user = UserDataManager::Instance();
    const bool rewardWaits = user.RebirthRewardClaimable();
    // The two slots share one place, so exactly one of them is active.
    QuestRewardSlot->SetActive(!rewardWaits);
    RebirthRewardSlot->SetActive(rewardWaits);
    if (!rewardWaits) return;
    const std::string grade = "Rebirth/" + DataTableManager::Instance().RebirthTableDic[user.RebirthMaxGrade()].name;
    // The grade is captured by value, since the label may run this function after the method has
    // returned.
    Label_RebirthRewardDescription->SetLocalized([grade] {
        return LocalizationManager::Get("lobby_rebirthrewarddescription", LocalizationManager::Get(grade));
    });
}

void Lobby::ButtonCharacter() {
    PopupManager::Instance().Show_CharacterPopup();
}

void Lobby::ButtonPet() {
    PopupManager::Instance().Show_PetPopup();
}

void Lobby::ButtonShop() {
    PopupManager::Instance().Show_ShopPopup();
}

void Lobby::ButtonRebirthRewardSlot() {
    PopupManager::Instance().Show_RebirthStartRewardPopup();
}

}  // namespace mirelo
