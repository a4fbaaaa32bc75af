// The menu of the main screen, with the hero's level-up and the quest's reward.
#pragma once

#include "engine/scene/node.h"
#include "shell/kit/buttons.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class QuestSlot;

class Lobby : public Component {
public:
    void UpdateLevelUpButtonData();
    void LevelUpButtonInteractableControl();
    // Buys every level that the gold covers.
    void CharacterLevelUp();
    void UpdateRebirthRewardSlot();

    void ButtonCharacter();
    void ButtonPet();
    void ButtonShop();
    void ButtonRebirthRewardSlot();

    Node* GuideLine = nullptr;  // the place of the contents guide
    Node *QuestRewardSlot = nullptr, *RebirthRewardSlot = nullptr, *RebirthHelper = nullptr;
    mirelo::QuestSlot* QuestSlot = nullptr;
    Label *Label_RebirthRewardDescription = nullptr, *Label_Level = nullptr, *Label_CostGold = nullptr;
    Button* Button_LevelUp = nullptr;
    static constexpr kit::IconPlace kLevelUpIcon{.left = 14, .side = 150};  // the level-up arrows on its button
    // The bar at the bottom.
    Button *Button_Character = nullptr, *Button_Pet = nullptr, *Button_Dungeon = nullptr, *Button_Rebirth = nullptr,
           *Button_Shop = nullptr;
    // Round, down the sides of the sky.
    Button *Button_DailyMission = nullptr, *Button_Achievement = nullptr, *Button_Book = nullptr,
           *Button_Ranking = nullptr;
    Button *Button_Buff = nullptr, *Button_PlayTimeReward = nullptr, *Button_Pass = nullptr,
           *Button_PiggyBank = nullptr;
    Node *Image_BuffActive = nullptr, *Image_BuffInactive = nullptr;
    // Small and round, above the dock.
    Button *Button_Setting = nullptr, *Button_PowerSave = nullptr, *Button_Notice = nullptr, *Button_Discord = nullptr;

    int charIndex = 1001001;
    int curLevel = 0, maxLevel = 0;
    double costGold = 0;

    void Build() override;  // in lobby_widgets.cpp
    void Start() override;

private:
    void PriceNextLevel();

    Widget MakeLeftMenu();
    Widget MakeRightMenu();
    Widget MakeSmallMenu();
    Widget MakeRewardSlots();
    Widget MakeLevelUpButton();
    Widget MakeMenuBar();
};

}  // namespace mirelo
