// Owns the main screen, starts the main scene, and offers the display operations that the rest of the game calls.
#pragma once

#include <array>
#include <string>

#include "core/scene_singleton.h"
#include "data/game_rule.h"
#include "engine/scene/template.h"
#include "shell/kit/theme.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class Camera;
class CharacterPopup;
class CharacterTalkBubble;
class ContentsGuide;
class DungeonView;
class Lobby;
class MonsterTalkBubble;
class PetPopup;
class Pool;
class PowerDeltaNoti;
class RegionClearInfo;
class ShopPopup;
class SimpleMessage;
class SkillActiveSplash;

class MainScene : public SceneSingleton<MainScene> {
public:
    void ShowSimpleMessage(std::string message, Color color);
    // Uses do not nest: the first `false` ends the wait.
    void ShowServerLoading(bool isOn);

    void UpdateResourceStatus(double goldGet = 0);
    void UpdateStageStatus();
    void UpdateComboCount();
    void NicknameUpdate();
    void CheckRebirhtGuide();
    void UpdateCharacterPopupViewData();
    void UpdatePetPopupViewData();
    void UpdateArtifactEquipInfo(bool isOn) { _ArtifactEquipInfo->SetActive(isOn); }
    void UpdateMarbleEquipInfo(bool isOn) { _MarbleEquipInfo->SetActive(isOn); }

    void ShowBossBattleUI() { SplashBossWarning->SetActive(true); }
    void ShowSplashStageClear() { SplashStageClear->SetActive(true); }
    void ShowSplashRegionClear() { SplashRegionClear->SetActive(true); }
    void SetStageDefeatedStatus();
    void SetDungeonStartStatus();

    void ShowPowerDeltaNoti(double curPower, double lastPower);
    void ShowCharacterTalk(std::string talkKey, bool isForce, bool isTalk);
    void ShowMonsterTalk();
    void ShowRegionClearInfo();
    void ShowSkillActiveSplash(int skillIndex);
    // The offset is in the target's own units: canvas units for a widget, world units for a figure.
    void ShowGoldGetEffect(Node& targetObject, Vec3 offset, bool isUITarget);
    void ShowItemGetEffect(Node& targetObject, Vec3 offset, bool isUITarget);

    // Where a point of the world lies in `targetRectTr`.
    Vec2 WorldToOverlay(Vec3 point) const;
    // Whether a rectangle of the canvas reaches under the round buttons down the sides of the sky and their captions,
    // or past them off the screen.
    bool UnderSideMenus(const Rect& rect) const;

    // The layers of the screen, for the assembly to stack. Each binds the fields listed with it, and is defined in
    // the file of its name in shell/main_screen/.
    Widget MakeField();
    Canvas* Canvas_Background = nullptr;  // the map stands on its node
    Camera* MainCamera = nullptr;         // the figures and their effects stand on its node

    Widget MakeBattleOverlay();
    Node* targetRectTr = nullptr;
    Node *HpbarCharacter = nullptr, *HpbarMonster = nullptr;
    Camera* UICamera = nullptr;  // looks where the main camera does, from above the health bars
    Node* Damage = nullptr;
    CharacterTalkBubble* _CharacterTalkBubble = nullptr;
    MonsterTalkBubble* _MonsterTalkBubble = nullptr;

    Widget MakeResourceStatus();
    Label *Label_Gold = nullptr, *Label_GoldGet = nullptr, *Label_Gem = nullptr;
    Label *Label_UserName = nullptr, *Label_Age = nullptr, *Label_Power = nullptr;
    TweenAnimation* GoldGetLabelTween = nullptr;
    Image *Image_RebirthGrade = nullptr, *Image_Gold = nullptr;

    Widget MakeStageStatus();
    Label *Label_Stage = nullptr, *Label_BossName = nullptr;
    Node *StageInfoButton = nullptr, *WaveCount = nullptr, *BossUI = nullptr;
    std::array<Node*, GameRule::StageMonsterCount> Image_WaveCount{};
    Node* StageClearTime = nullptr;  // the boss clock is stretched over it
    Node* Combo = nullptr;
    Label *Label_ComboCount = nullptr, *Label_ComboBuff = nullptr;
    Graphic* Image_ComboTimeGauge = nullptr;
    TweenAnimation* ComboTween = nullptr;

    Widget MakeDock();
    Node* SkillBar = nullptr;  // stays while a dungeon fades the lobby
    mirelo::Lobby* Lobby = nullptr;
    CanvasGroup* LobbyObject = nullptr;
    Button* Button_Character = nullptr;
    Node *_ArtifactEquipInfo = nullptr, *_MarbleEquipInfo = nullptr;

    Widget MakeNotices();
    Node *SplashBossWarning = nullptr, *SplashStageClear = nullptr, *SplashRegionClear = nullptr;
    Node* SplashDefeated = nullptr;
    mirelo::SkillActiveSplash* _SkillActiveSplash = nullptr;
    RegionClearInfo* _RegionClearInfo = nullptr;

    // Set by the assembly.
    // The layers of the pickup effects. Those of the field, which never stop coming, stay under the popups.
    Node *GetGoldEffect = nullptr, *FieldLoot = nullptr;
    SimpleMessage* _SimpleMessage = nullptr;
    Node* _ServerLoading = nullptr;
    PowerDeltaNoti* _PowerDeltaNoti = nullptr;
    mirelo::CharacterPopup* CharacterPopup = nullptr;
    mirelo::PetPopup* PetPopup = nullptr;
    mirelo::ShopPopup* ShopPopup = nullptr;
    mirelo::DungeonView* DungeonView = nullptr;
    mirelo::ContentsGuide* ContentsGuide = nullptr;
    Template StageClearTIme;

    void Start() override;

private:
    void Init();
    void ShowPickupEffect(Pool& pool, Node& targetObject, Vec3 offset, bool isUITarget, Node& goal);
    Widget MakeProfile();
    Widget MakeWaveCount();
    Widget MakeCombo();
};

}  // namespace mirelo
