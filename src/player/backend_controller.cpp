/*
 * Carries the profile language, the best stage, the leaderboards and the news between the backend
 * client and the game. A ranking refresh for a named player posts the best stage first and asks
 * for the boards only if that succeeded; without a name it goes straight to the boards. Each
 * board's answers replace the stored lists as they come in, and a shared counter tells when the
 * last one is in.
 */
#include "player/backend_controller.h"

#include <spdlog/spdlog.h>

#include "engine/text/localization.h"
#include "platform/backend_client.h"
#include "platform/local_store.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

constexpr int kRebirthsPerBoard = 5;
constexpr char kNotRanked[] = "No Nickname -> No ranking";
constexpr std::string_view kProfileLanguageUnsent = "ProfileLanguageUnsent";

int profileLanguageSendings = 0;

void MarkProfileLanguageUnsent(bool unsent) {
    LocalStore& store = LocalStore::Instance();
    store.SetBool(kProfileLanguageUnsent, unsent);
    store.Flush();
}

}  // namespace

void BackendController::SetProfileLanguage(const std::string& language) {
    // Stored, so that a language that did not reach the profile is sent again at the next login, if need be after a
    // relaunch. Only the answer to the latest sending clears it: an earlier one may arrive after a later was sent.
    MarkProfileLanguageUnsent(true);
    const int sending = ++profileLanguageSendings;
    BackendClient::Instance().SetProfileLanguage(language, [language, sending](const Reply<>& reply) {
        if (!reply) return FailureCallbackSetProfile(reply.error);
        if (sending == profileLanguageSendings) MarkProfileLanguageUnsent(false);
        spdlog::debug("The profile's language is now {}", language);
    });
}

void BackendController::RetryProfileLanguage() {
    if (LocalStore::Instance().GetBool(kProfileLanguageUnsent, false)) SetProfileLanguageFromStore();
}

void BackendController::FailureCallbackSetProfile(const BackendError& error) {
    spdlog::error(error.report);
}

void BackendController::SetProfileLanguageFromStore() {
    const std::string stored = LocalStore::Instance().GetString("Language", "English");
    // The two arrays run in parallel, so the index of the stored name picks its code. A name that
    // is not in the list sends nothing and leaves the unsent mark as it was.
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (kLanguages[i] == stored) SetProfileLanguage(std::string(kLanguageCodes[i]));
    }
}

int BackendController::BoardOf(int rebirthCount) {
    // Five rebirths make a bracket, counted from 1: 0 to 4 give 1, and 5 to 9 give 2. A negative
    // count is taken as 0, and a bracket past the end of kBoards falls back to board 0.
    const int bracket = std::max(rebirthCount, 0) / kRebirthsPerBoard + 1;
    return bracket < std::ssize(kBoards) ? bracket : 0;
}

void BackendController::PostBestStage(const std::function<void(bool posted)>& done) {
    const auto answered = [done](const Reply<>& reply) {
        if (!reply) FailureCallback(reply.error);
        done(static_cast<bool>(reply));
    };
    const UserDataManager& user = UserDataManager::Instance();
    // The tracking covers done as well, which captures the controller in both callers: once the
    // controller is gone, neither runs.
    BackendClient::Instance().UpdateStatistic(kBoards[BoardOf(user.RebirthCount())], user.AchMaxStage(),
                                              sigc::track_obj(answered, *this));
}

void BackendController::SetRankingUpdateAndRankingRefresh(bool isRankingPopup) {
    if (!isNamed) {
        spdlog::debug(kNotRanked);
        return GetLeaderboardData(isRankingPopup);
    }
    PostBestStage([this, isRankingPopup](bool posted) {
        if (posted) return GetLeaderboardData(isRankingPopup);
        // A failed post ends the refresh here, so a waiting popup has to be told now; no board
        // answer will follow to do it.
        if (isRankingPopup) rankingRefreshed.emit(false);
    });
}

void BackendController::SetRankingUpdate(bool isNamedStatus) {
    if (!isNamed) return spdlog::debug(kNotRanked);
    PostBestStage([this, isNamedStatus](bool posted) {
        if (posted && isNamedStatus) GetLeaderboardData(false);
    });
}

void BackendController::GetLeaderboardData(bool isRankingPopup) {
    struct Refresh {
        // Each board is asked for twice, so 3 boards would mean 6 answers. One failure among them
        // makes the result false, but the popup still hears of it only after the last.
        size_t unanswered = 2 * kBoards.size();
        bool succeeded = true;
    };
    const auto answered = [this, isRankingPopup, refresh = std::make_shared<Refresh>()](bool succeeded) {
        refresh->succeeded &= succeeded;
        if (--refresh->unanswered == 0 && isRankingPopup) rankingRefreshed.emit(refresh->succeeded);
    };
    // What was shown before stays until an answer replaces it, so that a failed refresh takes nothing away.
    for (int board = 0; board < std::ssize(kBoards); ++board) DetailGetLeaderboardData(board, kBoards[board], answered);
}

void BackendController::DetailGetLeaderboardData(int listIndex, const std::string& statisticName,
                                                 const std::function<void(bool)>& answered) {
    // slot refers to a vector held by the controller, so it stays valid after this call returns,
    // as long as the controller lives; listIndex and answered are copied for the same reason.
    const auto into = [&](std::vector<LeaderboardEntry>& slot) {
        const auto store = [this, &slot, listIndex, answered](const Reply<std::vector<LeaderboardEntry>>& board) {
            if (board) {
                slot = *board;
                // Comparing addresses tells the main list from the one around the player: only the
                // main list marks its board as arrived, and |= keeps a mark once it is set.
                hasBoardArrived[listIndex] |= &slot == &LeaderboardData[listIndex];
                boardArrived.emit(listIndex);
            } else {
                FailureCallback(board.error);
            }
            answered(static_cast<bool>(board));
        };
        return sigc::track_obj(store, *this);
    };
    BackendClient::Instance().GetLeaderboard(statisticName, into(LeaderboardData.at(listIndex)));
    BackendClient::Instance().GetLeaderboardAroundPlayer(statisticName, into(MyRankingData.at(listIndex)));
}

void BackendController::GetNewsData() {
    const auto answered = [this](const Reply<std::vector<NewsItem>>& news) {
        if (!news) return spdlog::error(news.error.report);
        NewsData = *news;
        spdlog::debug("Get News Data Success!");
    };
    BackendClient::Instance().GetNews(sigc::track_obj(answered, *this));
}

void BackendController::FailureCallback(const BackendError& error) {
    spdlog::warn("Something went wrong with your API call. Here's some debug information:");
    spdlog::error(error.report);
}

}  // namespace mirelo
