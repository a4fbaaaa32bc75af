/*
 * Shows one of five leaderboards at a time, along with the player's own line. TargetInit is the
 * centre: tabs, the first opening and arriving data go through it, and it sets shownBoard before
 * filling the list and the own line from what BackendController holds. A refresh only sends a
 * request; the results come back through the two signals connected in Awake. A board's index is
 * the same in kBoards, in the backend's data and in shownBoard.
 */
#include "meta/ranking/ranking_popup.h"

#include "core/common_class.h"
#include "core/localization_manager.h"
#include "data/game_rule.h"
#include "growth/common/toasts.h"
#include "meta/ranking/ranking_slot.h"
#include "player/backend_controller.h"
#include "player/time_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

struct Board {
    const char* headerKey;
    const char* tabKey;
    int lowestLife;  // a player's life is one more than the rebirths
};
// In the backend's order, which has the last bracket first.
constexpr Board kBoards[] = {{"ranking_ranking0_header", "ranking_ranking0_tab", 21},
                             {"ranking_ranking5_header", "ranking_ranking5_tab", 1},
                             {"ranking_ranking10_header", "ranking_ranking10_tab", 6},
                             {"ranking_ranking15_header", "ranking_ranking15_tab", 11},
                             {"ranking_ranking20_header", "ranking_ranking20_tab", 16}};
constexpr int kBoardCount = std::size(kBoards);

}  // namespace

void RankingPopup::Build() {
    // The slots are created once, hidden, and SetRankingList later shows as many as there are
    // entries.
    const auto row = [this](int i) -> Widget { return Embed(FIELD(RankingSlot[i])).Hidden(); };
    const auto tab = [this](int i) -> Widget {
        // Shifts the backend's order so that the tabs run upwards: boards 1, 2, 3, 4, 0, whose
        // lowest lives are 1, 6, 11, 16, 21.
        const int board = (i + 1) % kBoardCount;
        return kit::Tab(kBoards[board].tabKey, {}, [this, board] { return shownBoard == board; })
            .OnPress(ACTION(TargetInit, board));
    };
    Widget header =
        Row(kit::Icon("Menu_ranking", kit::kMediumIcon), kit::Title().TextAlign(0).Bind(FIELD(Label_Header)).Grow(),
            kit::IconButton("Kit_refresh", kit::kConfirm).OnPress(ACTION(SetRankingRefresh)));
    Widget noEntries = Column(kit::Icon("Menu_goals", kit::kLargeIcon), kit::Note().Bind(FIELD(Label_NoEntries)));
    Widget list = kit::List(Column(Repeat(RankingSlot.size(), row)).Gap(kit::kSmallGap))
                      .Bind(FIELD(List))
                      .Add(noEntries.Pad(kit::kLargeIcon, 0).Cover().Bind(FIELD(NoEntries)));
    Widget own = kit::Rounded(kit::kMain)
                     .Pad(kit::kOutline)
                     .Add(Embed(FIELD(MyRankingSlot)),
                          kit::Body("ranking_nonickname").Bind(FIELD(Label_NoNickname)).Margin(kit::kGap),
                          kit::Body().Bind(FIELD(Label_NoCondition)).Margin(kit::kGap));
    kit::Sheet(node(), "ranking_header",
               Column(std::move(header), list.Grow(), std::move(own), kit::TabBar(Repeat(kBoardCount, tab))));
}

void RankingPopup::Awake() {
    BackendController& backend = BackendController::Instance();
    backend.boardArrived.connect(sigc::mem_fun(*this, &RankingPopup::OnBoardArrived));
    backend.rankingRefreshed.connect(sigc::mem_fun(*this, &RankingPopup::OnRefreshed));
}

// Opens on the bracket that the player's own rebirths belong to.
void RankingPopup::Init() {
    TargetInit(BackendController::BoardOf(UserDataManager::Instance().RebirthCount()));
}

void RankingPopup::TargetInit(int listIndex) {
    shownBoard = listIndex;
    SetRankingList(listIndex);
    SetMyRanking(listIndex);
    List->ScrollTo(0);
}

void RankingPopup::SetRankingList(int listIndex) {
    const BackendController& backend = BackendController::Instance();
    const std::vector<LeaderboardEntry>& entries = backend.LeaderboardData.at(listIndex);
    Label_Header->SetKey(kBoards[listIndex].headerKey);
    // Goes through all the slots, not just the entries, so that lines left over from a longer
    // board are hidden. Entries beyond the last slot are not shown.
    for (int i = 0; i < std::ssize(RankingSlot); ++i) {
        RankingSlot[i]->node().SetActive(i < std::ssize(entries));
        if (i < std::ssize(entries)) RankingSlot[i]->Init(i, entries[i].displayName, entries[i].value);
    }
    NoEntries->SetActive(entries.empty());
    // An empty list can mean that nobody is on the board or that its data has not come yet, and
    // the player is told which.
    Label_NoEntries->SetKey(backend.hasBoardArrived[listIndex] ? "ranking_empty" : "ranking_notarrived");
}

// Picks one of four outcomes: no nickname, too few rebirths, no entry on this board, or the
// player's line. The missing nickname is told first, even when the rebirths are lacking too.
void RankingPopup::SetMyRanking(int listIndex) {
    const BackendController& backend = BackendController::Instance();
    const int lowestLife = kBoards[listIndex].lowestLife;
    // A bracket from life 6 needs 5 rebirths, so a player with 4 is too young for it.
    const bool isTooYoung = UserDataManager::Instance().RebirthCount() < lowestLife - 1;
    Label_NoNickname->node().SetActive(!backend.isNamed);
    Label_NoCondition->node().SetActive(backend.isNamed && isTooYoung);
    Label_NoCondition->SetKey("ranking_condition", lowestLife);
    if (!backend.isNamed || isTooYoung) return MyRankingSlot->InitBlank("");

    const std::vector<LeaderboardEntry>& own = backend.MyRankingData.at(listIndex);
    if (own.empty()) return MyRankingSlot->InitBlank("-");
    const LeaderboardEntry& entry = own.front();
    // Like the index in the list, the position counts from 0; the slot adds one for display.
    MyRankingSlot->Init(entry.position, entry.displayName, entry.value);
    // Must follow Init, which sets the plain name. The name is captured by value, so the label
    // does not depend on the backend's entry, which a later update may replace.
    MyRankingSlot->Label_Name->SetLocalized([name = entry.displayName] { return name + " " + Localize("ranking_me"); });
}

// Asks the backend for new boards, unless the last request was too recent; then it shows the time
// left instead.
void RankingPopup::SetRankingRefresh() {
    UserDataManager& user = UserDataManager::Instance();
    MainScene& main = MainScene::Instance();
    const UtcTime now = TimeManager::Instance().curUtcTime();
    // A stored time that cannot be parsed, such as an empty one, falls back to the default time,
    // far enough in the past not to hold up the refresh.
    const auto elapsed = (now - ParseUtcTime(user.LastRankingRefreshTime()).value_or(UtcTime())).count();
    if (elapsed < GameRule::RankingRefreshTime) {
        const std::string left = CommonClass::SecondToTime(static_cast<float>(GameRule::RankingRefreshTime - elapsed));
        return main.ShowSimpleMessage(LocalizationManager::Get("ranking_trynext", left), kRed);
    }
    BackendController::Instance().SetRankingUpdateAndRankingRefresh(true);
    main.ShowServerLoading(true);
    // The wait counts from the request, so a refresh that fails uses it up as well.
    user.SetLastRankingRefreshTime(FormatUtcTime(now));
}

void RankingPopup::OnBoardArrived(int listIndex) {
    // Data for another board needs no redraw, since its tab reads the backend when pressed.
    if (IsRunning() && listIndex == shownBoard) TargetInit(listIndex);
}

void RankingPopup::OnRefreshed(bool succeeded) {
    // Returns to the player's own bracket, whichever tab was open, and sets shownBoard, which the
    // failure message below relies on.
    Init();
    // Ends the loading display that SetRankingRefresh started, and so must run on failure too.
    MainScene::Instance().ShowServerLoading(false);
    if (succeeded) return;
    // Only a board that came once can be the last one received.
    ToastRefusal(BackendController::Instance().hasBoardArrived[shownBoard] ? "ranking_refreshfail"
                                                                           : "ranking_refreshfailnone");
}

}  // namespace mirelo
