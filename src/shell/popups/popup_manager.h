// Opens every popup of the main scene. Each group of operations is defined in the folder of its screens.
#pragma once

#include <string>
#include <vector>

#include "core/scene_singleton.h"
#include "data/stat.h"
#include "player/res_type.h"
#include "shell/popups/popup_stack.h"

namespace mirelo {

// Declarations are enough here, because this header holds only pointers and references to these
// types. Code that uses a popup's members must include that popup's own header.
class AbilityPopup;
class AchievementPopup;
class ArtifactPopup;
class AwakeningResetPopup;
class BookPopup;
class ChestMultipleRewardPopup;
class ChestRewardPopup;
class ChestSelectPopup;
class DailyMissionPopup;
class DungeonPopup;
class DungeonResultPopup;
class DurabilityUpPopup;
class GachaMultipleRewardPopup;
class GachaRewardPopup;
class ItemMergePopup;
class ItemPopup;
class MarbleGachaMultipleRewardPopup;
class MarbleGachaRewardPopup;
class MarblePopup;
class NicknamePopup;
class OfflineRewardPopup;
class PassPopup;
class PiggyBankPopup;
class PlayTimeRewardPopup;
class PowerSaveModePopup;
class PurchaseConfirmPopup;
class PurchaseResultPopup;
class RankingPopup;
class RewardPopup;
class SkillPopup;
class SpiritAwakeningPopup;
class StageInfoPopup;

// Joins two roles: the singleton gives the rest of the game one place to open popups from, and the
// stack keeps track of those that are open. Opening goes through the operations, since setting a
// popup active by itself would not push it on the stack.
class PopupManager : public SceneSingleton<PopupManager>, public PopupStack {
public:
    // shell/popups/popup_manager.cpp
    void Show_CharacterPopup();
    void Show_PetPopup();
    void Show_ShopPopup();
    // Opens a link outside the game. Despite the name, no popup is shown and nothing is pushed on
    // the stack.
    void Show_DiscordPopup();

    // battle/battle_popups.cpp
    void Show_StageInfoPopup();

    // dungeon/dungeon_popups.cpp
    void Show_DungeonPopup();
    void Show_DungeonResultPopup(const std::string& dungeon);

    // growth/hero_popups.cpp
    void Show_ItemPopup(int uid, bool isBook, int index);
    void Show_ItemMergePopup();
    // No field keeps this popup, so the returned reference is the one handle on it that this class
    // declares. The same holds for the other operations that return a popup without a field below,
    // such as Show_AwakeningResetPopup and Show_ChestSelectPopup.
    DurabilityUpPopup& Show_DurabilityUpPopup(int itemUid);
    void Show_CharacterBuffDetailPopup(Stat type);
    void Show_SkillPopup(int index, bool isBook, bool isSkillSelect);
    // This popup has neither a type nor a field in this header, so a caller can open it but gets
    // nothing to work with afterwards.
    void Show_SkillCombinationEffectPopup();
    void Show_AbilityPopup(int index);
    AwakeningResetPopup& Show_AwakeningResetPopup();

    // growth/companion_popups.cpp
    void Show_ArtifactPopup(int index, bool isBook);
    void Show_MarblePopup(int index, bool isBook);
    void Show_SpiritAwakeningPopup(const std::string& type);

    // growth/progress_popups.cpp
    void Show_BookPopup();
    void Show_RebirthPopup();
    void Show_RebirthShow();
    void Show_RebirthStartRewardPopup();

    // meta/reward_popups.cpp
    void Show_RewardPopup(ResType rewardType, double amount, ResType rewardType2 = ResType::Gold, double amount2 = -1);
    // Returns the popup and also has a field for it, unlike the single gacha results, which are
    // reached through the returned reference.
    ChestRewardPopup& Show_ChestRewardPopup(const std::string& header, const std::string& des1,
                                            const std::string& des2);
    ChestMultipleRewardPopup& Show_ChestMultipleRewardPopup(int rewardUid_1, int rewardUid_2, int rewardUid_3,
                                                            int rewardUid_4);
    ChestSelectPopup& Show_ChestSelectPopup();
    GachaRewardPopup& Show_GachaRewardPopup(int artifactIndex);
    // Takes a list, so the number of results is up to the caller, whereas the chest version above
    // has exactly four places. The list is not changed.
    void Show_GachaMultipleRewardPopup(const std::vector<int>& artifactIndex);
    MarbleGachaRewardPopup& Show_MarbleGachaRewardPopup(int marbleIndex);
    void Show_MarbleGachaMultipleRewardPopup(const std::vector<int>& marbleIndex);

    // meta/shop_popups.cpp
    PurchaseConfirmPopup& Show_PurchaseConfirmPopup(int productIndex);
    PurchaseResultPopup& Show_PurchaseResultPopup(int productIndex);
    void Show_GachaInfoPopup();
    void Show_MarbleGachaInfoPopup();
    void Show_PassPopup();

    // meta/goal_popups.cpp
    void Show_AchievementPopup();
    void Show_DailyMissionPopup();
    void Show_QuestRewardInfoPopup();
    void Show_AdsBuffPopup();
    void Show_PiggyBankPopup();
    OfflineRewardPopup& Show_OfflineRewardPopup();
    void Show_PlayTimeRewardPopup();

    // meta/menu_popups.cpp
    void Show_SettingPopup();
    // The operation is spelt NickName but the class NicknamePopup, which matters when searching
    // for either.
    NicknamePopup& Show_NickNamePopup();
    void Show_RankingPopup();
    void Show_NoticePopup();
    void Show_PowerSaveModePopup();

    // Always in the scene, and only switched on.
    Node *_CharacterPopup = nullptr, *_PetPopup = nullptr, *_ShopPopup = nullptr;
    // The member has the same name as its class, so inside this class the bare name means the
    // pointer and the type needs the qualifier.
    mirelo::PowerSaveModePopup* PowerSaveModePopup = nullptr;

    // Null until first opened.
    AbilityPopup* _AbilityPopup = nullptr;
    // Test these pointers before use: a popup that the player has not opened yet has no object
    // behind its field.
    AchievementPopup* _AchievementPopup = nullptr;
    ArtifactPopup* _ArtifactPopup = nullptr;
    BookPopup* _BookPopup = nullptr;
    ChestMultipleRewardPopup* _ChestMultipleRewardPopup = nullptr;
    ChestRewardPopup* _ChestRewardPopup = nullptr;
    DailyMissionPopup* _DailyMissionPopup = nullptr;
    DungeonPopup* _DungeonPopup = nullptr;
    DungeonResultPopup* _DungeonResultPopup = nullptr;
    GachaMultipleRewardPopup* _GachaMultipleRewardPopup = nullptr;
    ItemMergePopup* _ItemMergePopup = nullptr;
    ItemPopup* _ItemPopup = nullptr;
    MarbleGachaMultipleRewardPopup* _MarbleGachaMultipleRewardPopup = nullptr;
    MarblePopup* _MarblePopup = nullptr;
    PassPopup* _PassPopup = nullptr;
    PiggyBankPopup* _PiggyBankPopup = nullptr;
    PlayTimeRewardPopup* _PlayTimeRewardPopup = nullptr;
    RankingPopup* _RankingPopup = nullptr;
    RewardPopup* _RewardPopup = nullptr;
    SkillPopup* _SkillPopup = nullptr;
    SpiritAwakeningPopup* _SpiritAwakeningPopup = nullptr;
    StageInfoPopup* _StageInfoPopup = nullptr;

    // The stack is a second base and gets its setup from here. Without this call the manager would
    // come up without building it.
    void Build() override { BuildStack(*this); }
    // Polls for the back key on each update of the manager, whichever popup is open.
    void Update() override { ReadBackKey(); }

private:
    // For the popups that are always in the scene: it switches the node on, raises it and pushes
    // it. The callers dereference the node pointers unchecked, so the assembly must have set them
    // before the first opening.
    void ShowScenePopup(Node& popup);
};

}  // namespace mirelo
