/*
 * Hides the three game canvases behind a dark screen with the time, the date and the stages, and
 * has the display drawn on request. Init starts two sequences: one asks the server for the time
 * until a usable answer comes and then starts the clock that counts on from it, the other
 * refreshes the labels every second. Show and SetGauge request a picture for what they change.
 * Holding the button fills the gauge, a full gauge closes the popup, and OnDisable brings the
 * game's canvases back.
 */
#include "shell/power_save/power_save_mode_popup.h"

#include <fmt/chrono.h>
#include <spdlog/spdlog.h>

#include "battle/stage/game_manager.h"
#include "core/localization_manager.h"
#include "core/safe_area.h"
#include "core/wait_cache.h"
#include "engine/ui/screen.h"
#include "platform/backend_client.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

// Without a connection the clock stays blank, so it is asked for again within a few seconds however long that lasts.
constexpr double kFirstPause = 1, kLongestPause = 4;
constexpr TextStyle kClockStyle{.size = 280, .color = kit::kMuted};

void Show(Label& label, std::string text) {
    // The labels are refreshed every second, but the clock shows no seconds, so an unchanged text
    // must not cost a picture.
    if (text == label.Text()) return;
    label.SetText(std::move(text));
    Screen::Instance().RequestPicture();
}

Widget StageLine(std::string_view sprite, Field<Label> label) {
    return Row(kit::Icon(sprite, kit::kSmallIcon), kit::Heading().Colored(kit::kMuted).Bind(label));
}

}  // namespace

// Nothing here moves, and most of it is black, which costs a phone's display the least.
void PowerSaveModePopup::Build() {
    Widget clock = Column(kit::Text(kClockStyle).Bind(FIELD(Label_Time)),
                          kit::Title().Colored(kit::kMuted).Bind(FIELD(Label_Date)));
    Widget stages = Column(StageLine("Menu_power", FIELD(Label_Stage)), StageLine("Menu_goals", FIELD(Label_MaxStage)));
    Widget unlock =
        kit::Rounded(kit::kInk, Box::kRound)
            .With<Button>()
            .Bind(FIELD(Button_Unlock))
            .Size(kit::kHugeIcon)
            .Add(kit::Picture("PowerSave_ring").Colored(kit::kMain).Bind(FIELD(Image_Gauge)),
                 kit::Rounded(kit::kDeep, Box::kRound).Margin(kit::kGap), kit::Icon("Kit_unlocked", kit::kMediumIcon));
    // The gauge and the button are bound while the widget above is put together, so both pointers
    // can be used from here on.
    Image_Gauge->fill = Graphic::Fill::Radial;
    Button_Unlock->heldChanged.connect([this](bool isHeld) { isHeld ? PressButton() : ReleaseButton(); });

    kit::Rounded(kBlack, 0).With<Blocker>().Into(node());
    Stack(Column(clock.Gap(0).Height(2 * kit::kCell), Spacer(), kit::Picture("PowerSave_camp").AlignX(0.5f),
                 kit::Note("powersavemode_description"), std::move(stages), Spacer(), std::move(unlock),
                 kit::Note("powersavemode_unlock"))
              .Gap(kit::kLargeGap)
              .Pad(kit::kLargeIcon))
        .With<SafeArea>()
        .Into(node());
}

void PowerSaveModePopup::Init() {
    ShowGame(false);
    SetGauge(0);
    // The popup is kept and shown again, and without this the clock would show the time of the
    // last visit until the server answers.
    curUtcTime_PowerSaveMode.reset();
    StartSequence(FetchServerTime());
    StartSequence(RunDisplay());
}

void PowerSaveModePopup::OnDisable() {
    // Undoes what Init did, whether the popup was closed by the full gauge or by the popup stack.
    ShowGame(true);
    SimplePopupDisableOnly::OnDisable();
}

void PowerSaveModePopup::ShowGame(bool isShown) {
    for (Canvas* canvas : {Canvas_Background, Canvas_GameView, Canvas_Main}) canvas->shown = isShown;
    Screen::Instance().drawsOnlyOnRequest = !isShown;
}

Sequence PowerSaveModePopup::FetchServerTime() {
    // The pauses between failed attempts run 1, 2, 4, 4 seconds and so on.
    for (double pause = kFirstPause;; pause = std::min(2 * pause, kLongestPause)) {
        // Shared, since the answer may come after the screen has closed and this sequence is gone.
        const auto answer = std::make_shared<std::optional<Reply<UtcTime>>>();
        BackendClient::Instance().GetServerTime([answer](const Reply<UtcTime>& reply) { *answer = reply; });
        while (!*answer) co_await WaitNextFrame();

        const Reply<UtcTime>& time = **answer;
        if (time) {
            curUtcTime_PowerSaveMode = *time;
            // Shows the time at once instead of at the next round of RunDisplay, up to a second
            // later.
            UpdateLabels();
            StartSequence(RunClock());
            co_return;
        }
        // An answer without a usable date is asked again as patiently as one that never came.
        spdlog::error(time.error.report);
        co_await WaitRealSeconds(pause);
    }
}

// Needs a time to count on from, as it reads the optional unchecked; FetchServerTime sets it
// before it starts this.
Sequence PowerSaveModePopup::RunClock() {
    while (true) {
        *curUtcTime_PowerSaveMode += std::chrono::seconds(1);
        co_await WaitCache::WaitSeconds(1);
    }
}

Sequence PowerSaveModePopup::RunDisplay() {
    while (true) {
        UpdateLabels();
        co_await WaitCache::WaitSeconds(1);
    }
}

void PowerSaveModePopup::UpdateLabels() {
    Show(*Label_Stage, LocalizationManager::Get("powersavemode_currentstage", GameManager::Instance().stage));
    Show(*Label_MaxStage,
         LocalizationManager::Get("powersavemode_maxstage", UserDataManager::Instance().AchMaxStage()));

    const bool knowsTime = curUtcTime_PowerSaveMode.has_value();
    // Switching the labels on or off changes the picture without passing through Show's comparison
    // of texts. The check has to come before SetActive, which makes the two sides equal.
    if (knowsTime != Label_Time->node().IsActive()) Screen::Instance().RequestPicture();
    Label_Time->node().SetActive(knowsTime);
    Label_Date->node().SetActive(knowsTime);
    if (!knowsTime) return;
    const std::tm local = fmt::localtime(std::chrono::system_clock::to_time_t(*curUtcTime_PowerSaveMode));
    Show(*Label_Time, fmt::format("{:%H:%M}", local));
    Show(*Label_Date, fmt::format("{:%Y/%m/%d}", local));
}

void PowerSaveModePopup::PressButton() {
    // A new press replaces a filling that still runs, so two of them cannot drive the gauge at
    // once.
    RestartSequence(pressSequence, FillGauge());
}

void PowerSaveModePopup::ReleaseButton() {
    pressSequence.Stop();
    SetGauge(0);
}

// In real time, so that the screen can be left while something behind it holds the game still.
Sequence PowerSaveModePopup::FillGauge() {
    // Counts frames of a fixed length. With an unlockTime of 1 the gauge stands at 0.5 after
    // 500000 microseconds held, and at 1000000 the loop ends and the popup closes. ReleaseButton
    // stops the sequence before that and empties the gauge.
    for (Microseconds held = kFrameLength;; held += kFrameLength) {
        co_await WaitCache::EndOfFrame;
        if (held >= ToMicroseconds(unlockTime)) break;
        SetGauge(static_cast<float>(held) / static_cast<float>(ToMicroseconds(unlockTime)));
    }
    SetUnlock();
}

void PowerSaveModePopup::SetGauge(float fill) {
    Image_Gauge->fillAmount = fill;
    Screen::Instance().RequestPicture();
}

}  // namespace mirelo
