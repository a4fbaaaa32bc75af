/*
 * Plays tutorials as coroutines, one Run and one Play for each that is under way. Play walks the
 * steps of the table and hands them to Perform; before a step that needs the screen it asks
 * TakeTurn, so that just one run, the speaker, shows pages or the finger. Records, saves and coins
 * wait in the run until Seen. Button listeners set goNext and the coroutines poll it, so it is
 * cleared before each page, finger and change of speaker.
 */
#include "meta/guidance/tutorial_manager.h"

#include "core/safe_area.h"
#include "core/sound_manager.h"
#include "core/wait_cache.h"
#include "meta/guidance/button_unlock_guide.h"
#include "meta/guidance/content_locks.h"
#include "meta/guidance/tutorial_table.h"
#include "meta/guidance/tutorial_talk_popup.h"
#include "meta/shop/shop_popup.h"
#include "player/analytics_manager.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/main_scene.h"
#include "shell/popups/popup_manager.h"
#include "shell/power_save/power_save_mode_popup.h"

namespace mirelo {
namespace {

constexpr float kDimAlpha = 0.3f;  // light, since the pages explain what lies under it

// "Skill" and 3 give "Tutorial/tutorial_skill_3"; Talk may add "_opened", and "_ans" for the
// answer.
std::string PageKey(std::string_view tutorial, int page) {
    std::string name(tutorial);
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    return Format("Tutorial/tutorial_{0}_{1}", name, page);
}

// Pages behind that screen would stop the battle unseen.
bool IsPowerSaving() {
    return PopupManager::Instance().PowerSaveModePopup->IsRunning();
}

}  // namespace

void TutorialManager::Build() {
    Layer().Bind(FIELD(TutorialGuideFinger)).Into(node());
    kit::Scrim().Colored(kit::kScrim.WithAlpha(kDimAlpha)).Bind(FIELD(TutorialDim)).Hidden().Into(node());
    Make<SafeArea>().Bind(FIELD(TutorialPopup)).Into(node());
}

void TutorialManager::Awake() {
    locks = CoverLockedButtons();
}

// "Start" first, then those whose moment has passed without them, in the order they come in play.
void TutorialManager::Start() {
    for (const Tutorial& tutorial : AllTutorials()) {
        if (tutorial.isDue()) TutorialChecker(tutorial.key);
    }
}

void TutorialManager::LockButtonChecker() {
    for (ButtonUnlockGuide* lock : locks) lock->node().SetActive(lock->content.IsLocked());
}

void TutorialManager::TutorialChecker(std::string_view checker) {
    // Comes before the returns, so the locks are switched even for a key that has no tutorial or
    // one that the player has had.
    LockButtonChecker();
    const auto tutorial = std::ranges::find(AllTutorials(), checker, &Tutorial::key);
    if (tutorial == AllTutorials().end()) return;
    if (std::ranges::count(UserDataManager::Instance().ClearTutorial(), checker) > 0) return;
    if (std::ranges::count(runs, &*tutorial, &Run::tutorial) > 0) return;  // under way, and not yet recorded
    // Play keeps a reference to the Run across frames and speaker points at one, which holds
    // because a list leaves its other elements in place when runs come and go.
    StartSequence(Play(runs.emplace_back(Run{&*tutorial})));
}

Sequence TutorialManager::Play(Run& run) {
    const Tutorial& tutorial = *run.tutorial;
    while (!tutorial.CanShow()) co_await WaitNextFrame();
    // Until this is set IsStuck holds, so a run still waiting for its button is not given the
    // turn.
    run.canShow = true;
    for (const TutorialStep& step : tutorial.steps) {
        while (step.NeedsScreen() && (IsPowerSaving() || !TakeTurn(run))) co_await WaitNextFrame();
        co_await Perform(run, step);
    }
    AnalyticsManager::Instance().ReportTutorialClear(tutorial.reportedStep);
    if (tutorial.lastFinger) co_await ShowFocusFingerToButton(run, *tutorial.lastFinger);

    // Let go before the erase, or the next TakeTurn would ask a destroyed Run whether it is stuck.
    // After the erase, run is gone and must not be touched.
    if (speaker == &run) speaker = nullptr;
    std::erase_if(runs, [&](const Run& other) { return other.tutorial == &tutorial; });
}

Sequence TutorialManager::Perform(Run& run, const TutorialStep& step) {
    switch (step.kind) {
        case TutorialStep::kWait: co_await WaitCache::WaitSeconds(step.amount); break;
        case TutorialStep::kRecord:
        case TutorialStep::kSave:
        case TutorialStep::kGrantBlueCoins:
            // "Marble" queues its record and ten coins here before its first finger; once a run
            // has been seen, a step of these kinds is done at once.
            run.held.push_back(&step);
            if (run.seen) Keep(run);
            break;
        case TutorialStep::kCheckLocks: LockButtonChecker(); break;
        case TutorialStep::kPress: co_await ShowFocusFingerToButton(run, *step.target); break;
        case TutorialStep::kFollow:
            if (!step.target->isMet()) step.target->button().Press();
            break;
        case TutorialStep::kDim: SetDim(true); break;
        case TutorialStep::kTalk: co_await Talk(run, static_cast<int>(step.amount)); break;
        case TutorialStep::kAwaitNoPopup: co_await AwaitNoPopup(); break;
        case TutorialStep::kShowDraws: MainScene::Instance().ShopPopup->ShowShopView(ShopPopup::kItemView); break;
    }
}

void TutorialManager::Keep(Run& run) {
    UserDataManager& user = UserDataManager::Instance();
    // In the order of the steps: "Start" holds Record, then Save, so the key is in the list before
    // the save is asked for.
    for (const TutorialStep* step : run.held) {
        switch (step->kind) {
            case TutorialStep::kRecord: user.EditClearTutorial().emplace_back(run.tutorial->key); break;
            case TutorialStep::kSave: user.SaveToServerData(true, false, false); break;
            case TutorialStep::kGrantBlueCoins:
                RewardManager::Instance().GetBlueCoin(static_cast<int>(step->amount));
                break;
            default: break;
        }
    }
    run.held.clear();
}

// Its first finger or page is on screen: from now on, leaving the game cuts it short, and it does not come again.
void TutorialManager::Seen(Run& run) {
    // The finger calls this every frame and Talk for each page, but what is held must be done just
    // once.
    if (run.seen) return;
    run.seen = true;
    Keep(run);
}

bool TutorialManager::TakeTurn(const Run& run) {
    // Pages behind the power-save screen would hold the battle still with nobody to turn them.
    if (PopupManager::Instance().PowerSaveModePopup->IsRunning()) return false;
    if (!speaker || speaker->IsStuck()) {
        // Runs stand in the order they started, so this is the earliest that can go on. One that
        // gets unstuck later does not take the turn back until the speaker is stuck or done.
        const auto next = std::ranges::find_if_not(runs, &Run::IsStuck);
        speaker = next == runs.end() ? nullptr : &*next;
        // A press meant for the last speaker must not count for the next.
        goNext = false;
        PointAt(nullptr);
    }
    return speaker == &run;
}

Sequence TutorialManager::Talk(Run& run, int pages) {
    pause.Set(true);
    SetDim(true);
    for (int page = 1; page <= pages; ++page) {
        // For "Skill" with its chest already opened, pages 1 and 3 read otherwise and page 2 stays
        // as it is.
        const bool readsOtherwise = run.foundDone && std::ranges::count(run.tutorial->pagesOnceDone, page) > 0;
        const std::string key = PageKey(run.tutorial->key, page) + (readsOtherwise ? "_opened" : "");
        ShowTutorialTalkPopup(Localize(key), Localize(key + "_ans"), run.tutorial->talksOverDock);
        Seen(run);
        co_await WaitingGoNextSign();
    }
    SetDim(false);
    pause.Set(false);
}

void TutorialManager::ShowTutorialTalkPopup(std::string talk, std::string answer, bool overDock) {
    goNext = false;
    auto& page = Instantiate<TutorialTalkPopup>(*TutorialPopup, overDock);
    page.Label_Talk->SetText(std::move(talk));
    page.Label_Answer->SetText(std::move(answer));
    page.Button_Confirm->AddListener([this] { goNext = true; });
    SoundManager::Instance().PlayFX("PopupOpen");
}

Button* TutorialManager::PageButton() const {
    return TutorialPopup->GetInChildren<Button>();
}

Sequence TutorialManager::WaitingGoNextSign() {
    while (!goNext) co_await WaitCache::EndOfFrame;
}

// The back key would otherwise close the very screen that the pages explain.
void TutorialManager::SetDim(bool on) {
    TutorialDim->SetActive(on);
    // While the server loading shows, lifting the dim leaves the back key ignored.
    PopupManager::Instance().ignoresBackKey = on || MainScene::Instance()._ServerLoading->IsActive();
}

}  // namespace mirelo
