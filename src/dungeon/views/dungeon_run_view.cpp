/*
 * Lays out and runs the screen shown during a dungeon. Build sets the gauges above and the advice,
 * foe values and buttons below, with subclasses filling in the progress and foe parts. Init
 * readies the view for each new run, UpdateStatus refreshes it while the clock runs, and
 * SetOverStatus swaps the proceeding button for the choices at the end. From there the player
 * either starts another run or leaves through Exit, which returns to normal play. The flag
 * awaitsChoice keeps those choices shut at other times.
 */
#include "dungeon/views/dungeon_run_view.h"

#include "battle/hero/character.h"
#include "battle/stage/game_manager.h"
#include "core/common_class.h"
#include "core/wait_cache.h"
#include "dungeon/runs/dungeon_run.h"
#include "engine/ui/canvas_group.h"
#include "growth/common/toasts.h"
#include "meta/goals/daily_mission_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/main_scene.h"
#include "shell/main_screen/measures.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

constexpr float kExitSeconds = 1;
constexpr float kMetersWidth = 1000, kMetersTop = kResourceBarHeight + 120, kGaugeHeight = 60, kButtonRowHeight = 190;

}  // namespace

// The rim keeps an empty gauge visible against the dark of the cavern.
Widget DungeonRunView::Meter(std::string_view sprite, Widget gauge) {
    Widget rim = kit::Rounded(kit::kRaised, Box::kRound).Pad(kit::kOutline).Add(gauge.Height(kGaugeHeight));
    return Row(kit::Icon(sprite, kit::kSmallIcon), rim.AlignY(0.5f).Grow()).Gap(kit::kSmallGap);
}

void DungeonRunView::Build() {
    // MakeProgress and MakeMonsterInfo belong to the subclass. They can be called from Build but
    // not from the constructor, where a virtual call would not yet reach the subclass.
    Column(Meter("Menu_clock", kit::Gauge(FIELD(Image_RemainTimeGauge), kit::kMain, FIELD(Label_RemainTime))),
           MakeProgress())
        .Gap(0)
        .Width(kMetersWidth)
        .Align(kTop)
        .Margin(Insets{0, kMetersTop, 0, 0})
        .Into(node());

    Widget advice = Row(Widget().With<Image>(kit::ResourceSprite(kind.SpiritType())).Size(kit::kMediumIcon),
                        kit::Body().TextAlign(0).Bind(FIELD(Label_Description)).Grow());
    Column(kit::Card(std::move(advice)).Grow(), kit::Well(MakeMonsterInfo()), MakeButtons())
        .Pad(Insets{kEdgeMargin, kit::kGap, kEdgeMargin, kEdgeMargin})
        .Height(kDockContentHeight)
        .AlignY(1)
        .Into(node());
}

Widget DungeonRunView::MakeButtons() {
    const auto runButton = [this](std::string_view key, Field<Label> cost, Color face) {
        // Retry and next share one action, because ButtonRetry works out the stage from what has
        // been cleared.
        return kit::PriceButton(key, ResType::DungeonTicket, cost, face).OnPress(ACTION(ButtonRetry));
    };
    const auto captioned = [](Color face, std::string_view sprite, Widget words) {
        return kit::PlateButton(face, Row(kit::Icon(sprite, kit::kMediumIcon), std::move(words)).Justify(0.5f));
    };
    Widget exit = captioned(kit::kDanger, "Menu_exit", kit::Heading("dungeon_exit"));
    Widget proceeding = captioned(kit::kRaised, "Menu_dungeon", kit::Heading("dungeon_proceeding"));
    Widget retry = runButton("dungeon_retry", FIELD(Label_RetryCostKey), kit::kMain).Bind(FIELD(Button_Retry));
    Widget next = runButton("dungeon_next", FIELD(Label_NextCostKey), kit::kConfirm).Bind(FIELD(Button_Next));
    // All four buttons sit in one row, and Init and SetOverStatus decide which are seen:
    // proceeding alone during a run, then exit with at most one of retry and next.
    return Row(exit.OnPress(ACTION(ButtonExit)).Bind(FIELD(Button_Exit)).Grow(), retry.Height(kButtonRowHeight).Grow(),
               next.Height(kButtonRowHeight).Grow(),
               proceeding.OnPress(ACTION(ButtonProceeding)).Bind(FIELD(Button_Proceeding)).Grow())
        .Height(kButtonRowHeight);
}

void DungeonRunView::OnEnable() {
    lobby = MainScene::Instance().LobbyObject;
    // The lobby is made transparent rather than switched off, and the handle is kept so that
    // OnDisable can bring it back.
    lobby->SetAlpha(0);
}

void DungeonRunView::OnDisable() {
    // The handle is empty if the lobby is already gone or was never taken.
    if (!lobby) return;
    lobby->SetAlpha(1);
    lobby->interactable = true;
}

void DungeonRunView::Init() {
    const DungeonRun& run = kind.run();
    MainScene& scene = MainScene::Instance();
    CommonClass::ClearChildTransform(*scene.StageClearTime);
    // The stage is captured by value and the kind by reference to the kind itself, so the closure
    // needs nothing from this view and its text keeps the stage of this run.
    scene.Label_Stage->SetLocalized([&kind = kind, stage = run.stage] { return kind.StageName(stage); });
    // The view is reused from run to run, so the buttons left by the last ending have to be hidden
    // again.
    for (Node* part : {scene.StageInfoButton, scene.WaveCount, Button_Exit, Button_Retry, Button_Next})
        part->SetActive(false);
    Button_Proceeding->SetActive(true);
    // Also what closes the choice after a retry, since Begin leads back to this Init.
    awaitsChoice = false;
    Label_Description->SetKey("Dungeon/" + run.Row().description);
    // A boss has not spawned yet at this point of a first run, so its values may show as a dash
    // until the manager calls this again after the spawn.
    UpdateAttributeMonsterInfo();
    UpdateStatus();
}

void DungeonRunView::UpdateStatus() {
    // The timer can end slightly below zero. Clamping it shows -0.006 as 0.0s and keeps the gauge
    // from going negative.
    const float timeLeft = std::max(kind.run().timer, 0.f);
    // With 15 seconds left of a 60 second run, the gauge stands at 0.25.
    Image_RemainTimeGauge->fillAmount = timeLeft / kind.seconds;
    Label_RemainTime->SetText(Format("{0:f1}s", timeLeft));
    UpdateProgress();
}

void DungeonRunView::SetOverStatus(bool isClear) {
    awaitsChoice = true;
    Button_Exit->SetActive(true);
    Button_Proceeding->SetActive(false);
    if (isClear) {
        // After the last stage there is nothing further to start, so only exit remains.
        Button_Next->SetActive(kind.run().stage < GameRule::SpiritDungeonMaxStage);
        PopupManager::Instance().Show_DungeonResultPopup(std::string(kind.name));
        Label_NextCostKey->SetText(TicketCostText());
    } else {
        Button_Retry->SetActive(true);
        ToastRefusal("message_dungeonfail");
        Label_RetryCostKey->SetText(TicketCostText());
    }
}

void DungeonRunView::ButtonRetry() {
    // The refusals below leave the flag set, so the player can still exit after one.
    if (!awaitsChoice) return;
    const int cleared = kind.clearedStage();
    if (cleared >= GameRule::SpiritDungeonMaxStage) return ToastRefusal("message_dungeonstagemax");
    if (UserDataManager::Instance().DungeonCount() <= 0) return ToastRefusal("message_notenoughdungeonkey");
    // If stage 6 is the highest cleared, a failed stage 7 starts again as 7. Once 7 is cleared,
    // the same line starts 8.
    kind.run().Begin(cleared + 1);
    DailyMissionManager::Instance().CheckDailyMissionUp(kMissionDungeon);
}

void DungeonRunView::ButtonProceeding() {
    ToastRefusal("message_dungeonproceeding");
}

void DungeonRunView::ButtonExit() {
    // The flag is read and cleared in one step, so a second press cannot start a second Exit, and
    // retry is refused while leaving.
    if (std::exchange(awaitsChoice, false)) StartSequence(Exit());
}

Sequence DungeonRunView::Exit() {
    GameManager& game = GameManager::Instance();
    game.character->SetCharacterAction(Character::CharacterState::DungeonExit);
    game.ClearMonsters();
    co_await WaitCache::WaitSeconds(kExitSeconds);
    game.NormalInit();
    // Comes last because it triggers OnDisable, which shows the lobby again, and by then normal
    // play has been restored.
    node().SetActive(false);
}

}  // namespace mirelo
