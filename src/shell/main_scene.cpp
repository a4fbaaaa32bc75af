/*
 * Turns game state into what the main screen shows. The operations read the managers' singletons,
 * format the values and write them to widgets whose pointers the Make functions have bound into
 * the scene's fields. The pointers are mostly used unchecked, so the screen must be assembled
 * before Start or an update runs. Notices, bubbles and pickup effects are handed on to their own
 * components, and the power notice and the skill splash keep out of each other's way.
 */
#include "shell/main_scene.h"

#include "battle/display/notices.h"
#include "battle/display/talk_bubbles.h"
#include "battle/effects/get_gold_effect.h"
#include "battle/stage/game_manager.h"
#include "core/common_class.h"
#include "core/pooling_manager.h"
#include "core/resource_manager.h"
#include "core/sound_manager.h"
#include "data/data_table_manager.h"
#include "engine/base/random.h"
#include "engine/motion/camera.h"
#include "growth/character/character_popup.h"
#include "growth/pets/pet_popup.h"
#include "meta/buff/ads_buff_manager.h"
#include "meta/goals/achievement_manager.h"
#include "meta/goals/daily_mission_manager.h"
#include "meta/guidance/contents_guide.h"
#include "meta/quests/quest_manager.h"
#include "player/character_stats.h"
#include "player/noti_manager.h"
#include "player/time_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/buttons.h"
#include "shell/kit/simple_message.h"
#include "shell/lobby/lobby.h"
#include "shell/main_screen/measures.h"
#include "shell/popups/popup_stack.h"

namespace mirelo {

void MainScene::Start() {
    SoundManager& sound = SoundManager::Instance();
    sound.SetBGM(sound.BGM_Main, 1);
    TimeManager::Instance().MainInit();
    Init();
}

// Runs from Start. The last three steps write to the guide, the name label and the lobby, so those
// must be bound by then.
void MainScene::Init() {
    QuestManager::Instance().Init();
    AdsBuffManager::Instance().AdsBuffCheck();
    AchievementManager::Instance().CheckAchievement();
    DailyMissionManager::Instance().CheckAllDailyMission();
    NotiManager::Instance().CheckAll();
    NotiManager::Instance().NotiCheck_ShopNoti_RebirthShop();
    NotiManager::Instance().NotiCheck_NoticeNoti();
    ContentsGuide->Init();
    NicknameUpdate();
    CheckRebirhtGuide();
}

void MainScene::ShowSimpleMessage(std::string message, Color color) {
    _SimpleMessage->Init(std::move(message), color);
}

void MainScene::ShowServerLoading(bool isOn) {
    _ServerLoading->SetActive(isOn);
}

// A gain of 0, the default, means a plain refresh. Any other value also flashes the gain beside
// the gold.
void MainScene::UpdateResourceStatus(double goldGet) {
    const UserDataManager& user = UserDataManager::Instance();
    Label_Gold->SetText(CommonClass::BigIntToString(user.Gold()));
    Label_Gem->SetText(std::to_string(user.Gem()));
    // The age counts from one: no rebirths show as 1, four as 5. The LL widens the sum, so that
    // adding one to the largest int does not overflow.
    Label_Age->SetText(std::to_string(user.RebirthCount() + 1LL));
    Image_RebirthGrade->SetSprite(ResourceManager::GetSprite("Icon_rebirth_" + std::to_string(user.RebirthMaxGrade())));
    // Clears the previous gain and leaves before the restart, so a plain refresh never replays the
    // flash.
    if (goldGet == 0) return Label_GoldGet->SetText("");
    Label_GoldGet->SetText("+" + CommonClass::BigIntToString(goldGet));
    // Restarting lets a gain that arrives during the last flash be seen from the beginning. Its
    // text replaces the earlier one; the two are not added up.
    GoldGetLabelTween->Restart();
}

void MainScene::UpdateStageStatus() {
    const int stage = GameManager::Instance().stage;
    const int monsterCount = GameManager::Instance().monsterCount;
    Label_Stage->SetKey("stage", stage);
    StageInfoButton->SetActive(true);
    WaveCount->SetActive(true);
    // Lights the markers below the count: with 3, markers 0, 1 and 2 are lit and the rest go dark.
    // A count of 0 darkens them all.
    for (int i = 0; i < GameRule::StageMonsterCount; ++i) Image_WaveCount[i]->SetActive(i < monsterCount);
    // The name goes by the boss index in the stage's row, not by the stage number, so stages can
    // share a boss.
    const int boss = DataTableManager::Instance().StageTableDic[stage].bossindex;
    Label_BossName->SetKey("Monster/monster_name_" + std::to_string(boss));
}

void MainScene::UpdateComboCount() {
    const int count = GameManager::Instance().comboCount;
    // A single hit is no combo, so counts of 0 and 1 hide the display.
    if (count < 2) return Combo->SetActive(false);
    Label_ComboCount->SetKey("combo", count);
    // While the boss display is up the combo is not switched on, though its texts are still kept
    // current. One that already shows is not hidden here.
    if (!BossUI->IsActive()) Combo->SetActive(true);
    ComboTween->Restart();
    // Passes the bonus as a whole multiplier: a bonus of 0.5 becomes 1.5.
    Label_ComboBuff->SetKey("combobuff", 1 + CharacterStats::ComboBonus(count));
}

void MainScene::NicknameUpdate() {
    Label_UserName->SetText(UserDataManager::Instance().Nickname());
}

void MainScene::CheckRebirhtGuide() {
    const int stage = GameManager::Instance().stage;
    const int grade = UserDataManager::Instance().RebirthMaxGrade();
    // The grade is tested first, so that the table is never asked for a grade past the last. The
    // comparison is strict: with a condition of stage 100, the helper is hidden at 100 and shows
    // from 101.
    Lobby->RebirthHelper->SetActive(grade < GameRule::RebirthMaxGrade &&
                                    DataTableManager::Instance().RebirthTableDic[grade + 1].conditionstage < stage);
}

void MainScene::UpdateCharacterPopupViewData() {
    CharacterPopup->UpdateViewData();
}

void MainScene::UpdatePetPopupViewData() {
    PetPopup->UpdateViewData();
}

void MainScene::SetStageDefeatedStatus() {
    // The boss clock stands inside BossUI. Hiding BossUI alone would leave the old clock there for
    // the next time it shows.
    StageClearTime->DestroyChildren();
    SplashDefeated->SetActive(true);
    BossUI->SetActive(false);
}

void MainScene::SetDungeonStartStatus() {
    StageClearTime->DestroyChildren();
    BossUI->SetActive(false);
    Combo->SetActive(false);
}

// The power notice and a skill's name share the verge over the skill bar; the power, which the player asked for, wins.
// Over a popup that verge is the popup's own room, so there the notice stands just under the resource bar instead,
// clear of the gold and the gems that a screen may be spending, over the popup's title for its one second.
void MainScene::ShowPowerDeltaNoti(double curPower, double lastPower) {
    // There may be no current stack, which counts as no popup being open.
    const PopupStack* popups = PopupStack::Current();
    const bool overAPopup = popups && !popups->OpenPopupStack.empty();
    LayoutStyle& place = _PowerDeltaNoti->node().EditStyle();
    // 0 aligns to the top and 1 to the bottom, so the margin below is measured from a different
    // edge in each case. With a safe area that begins at 60, the upper place is 60 + 200 = 260
    // down.
    place.alignY = overAPopup ? 0.f : 1.f;
    place.margin = overAPopup ? Insets{0, Screen::Instance().SafeArea().min.y + kResourceBarHeight}
                              : Insets{0, 0, 0, kDockHeight + kit::kGap};
    // One half of the rule that the power wins: it removes a name already showing.
    // ShowSkillActiveSplash keeps the other half by refusing a new one.
    _SkillActiveSplash->Hide();
    _PowerDeltaNoti->Init(curPower, lastPower);
}

void MainScene::ShowCharacterTalk(std::string talkKey, bool isForce, bool isTalk) {
    _CharacterTalkBubble->Init(std::move(talkKey), isForce, isTalk);
}

void MainScene::ShowMonsterTalk() {
    const MonsterTalkTableData& row =
        Random::Decoration().Pick(DataTableManager::Instance().MonsterTalkTable.dataArray);
    _MonsterTalkBubble->Init("MonsterTalk/" + row.text);
}

void MainScene::ShowRegionClearInfo() {
    _RegionClearInfo->Init();
}

void MainScene::ShowSkillActiveSplash(int skillIndex) {
    if (_PowerDeltaNoti->IsShowing()) return;
    _SkillActiveSplash->Init(skillIndex);
}

void MainScene::ShowGoldGetEffect(Node& targetObject, Vec3 offset, bool isUITarget) {
    ShowPickupEffect(*PoolingManager::Instance().Pool_GetGoldEffect, targetObject, offset, isUITarget,
                     Image_Gold->node());
}

void MainScene::ShowItemGetEffect(Node& targetObject, Vec3 offset, bool isUITarget) {
    ShowPickupEffect(*PoolingManager::Instance().Pool_GetItemEffect, targetObject, offset, isUITarget,
                     Button_Character->node());
}

// Both kinds of pickup share this path and differ in pool and goal. The objects of either pool
// must carry the GetGoldEffect component.
void MainScene::ShowPickupEffect(Pool& pool, Node& targetObject, Vec3 offset, bool isUITarget, Node& goal) {
    Node& effect = pool.GetObject(isUITarget ? *GetGoldEffect : *FieldLoot);
    // A pooled object may still have the scale that its last use left.
    effect.scale = {1, 1};
    // A widget's offset is added on the canvas, without its z. A figure's is added in the world,
    // before the projection.
    effect.SetCanvasPosition(isUITarget ? targetObject.CanvasPosition() + Vec2(offset)
                                        : MainCamera->WorldToCanvas(targetObject.WorldPosition() + offset));
    // The qualifier is needed because the scene's field GetGoldEffect hides the class of the same
    // name.
    effect.Get<mirelo::GetGoldEffect>()->Init(goal);
}

// Needs no further shift, because the overlay and the main camera both have their origin at the
// hero's feet. The y changes sign, since it grows upwards in the world and downwards on the
// canvas.
Vec2 MainScene::WorldToOverlay(Vec3 point) const {
    const Vec3 offset = (point - MainCamera->node().scroll) * kCanvasUnitsPerWorldUnit;
    return {offset.x, -offset.y};
}

bool MainScene::UnderSideMenus(const Rect& rect) const {
    // The captions are wider than the buttons, and the last one hangs below its column.
    constexpr Insets kCaptions{-30, 0, -30, -60};
    // Before the dock is made there is no lobby, and one faded to nothing has no menus to be
    // under.
    if (!Lobby || LobbyObject->Alpha() <= 0) return false;
    const auto reaches = [&rect](const Button* first, bool onTheLeft) {
        const Node* column = first->node().Parent();
        if (!column->IsLive()) return false;
        const Rect reach = column->CanvasRect().Inset(kCaptions);
        // Rectangles that merely touch at an edge do not overlap.
        if (rect.max.y <= reach.min.y || rect.min.y >= reach.max.y) return false;
        // Tests the inner edge alone, so that a rectangle past the column and off the screen
        // counts too. If the left column reaches to 150, one that begins at 149 is under it and
        // one at 150 is not.
        return onTheLeft ? rect.min.x < reach.max.x : rect.max.x > reach.min.x;
    };
    return reaches(Lobby->Button_DailyMission, true) || reaches(Lobby->Button_Buff, false);
}

}  // namespace mirelo
