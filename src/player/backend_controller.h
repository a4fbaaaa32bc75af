// The player's account on the backend: the login and where it takes the state from, the rankings and the news.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <sigc++/signal.h>

#include "core/scene_singleton.h"
#include "server/nickname.h"
#include "server/protocol.h"

namespace mirelo {

struct BackendError;

enum class LoginEnd { Ready, Failed, Banned, AnotherDevice, ServerUnavailable, UpdateRequired };

class BackendController : public SceneSingleton<BackendController> {
public:
    static constexpr std::string_view baseName = kUnchosenNickname;
    static constexpr std::array<const char*, 5> kBoards = {"StageRanking", "StageRanking_5", "StageRanking_10",
                                                           "StageRanking_15", "StageRanking_20"};
    static int BoardOf(int rebirthCount);

    std::string userId;
    bool isNamed = false;
    bool isDevUser = false, isDevModeOn = false;
    bool isTestUser = false;
    std::vector<NewsItem> NewsData;  // newest first
    // By board, as last received. The player's own list has one entry or none.
    std::array<std::vector<LeaderboardEntry>, kBoards.size()> LeaderboardData, MyRankingData;
    std::array<bool, kBoards.size()> hasBoardArrived{};  // tells an empty board from one that is still awaited

    // Each waits for the clock, and ends in `loginEnded`.
    void GuestLogin();
    void GoogleLogin();
    void GameCenterLogin();
    void OnLoginSuccess(const LoginResult& result);

    sigc::signal<void()> stateReady;
    sigc::signal<void()> stateRestored;  // a damaged save gave way to what the backend had
    sigc::signal<void(LoginEnd)> loginEnded;

    void SetProfileLanguage(const std::string& language);
    // The same by the stored "Language"; one that has no code sets nothing.
    void SetProfileLanguageFromStore();
    // Sends the stored language again if its last sending failed.
    void RetryProfileLanguage();

    void SetRankingUpdateAndRankingRefresh(bool isRankingPopup);
    void SetRankingUpdate(bool isNamedStatus);
    void GetLeaderboardData(bool isRankingPopup);
    // Once for each refresh with `isRankingPopup`, when its last answer is in; false if any request failed.
    sigc::signal<void(bool succeeded)> rankingRefreshed;
    sigc::signal<void(int listIndex)> boardArrived;  // its top, or the player's own entry

    void GetNewsData();

    void Start() override { CheckDevUser(); }

private:
    void CheckDevUser();
    Sequence LogIn(bool withPlatform);
    void SendLogin(const Credential& credential, bool withPlatform);
    void StartNewPlayer();
    bool LoadPlayer(const LoginResult& result);
    void PostBestStage(const std::function<void(bool posted)>& done);
    void DetailGetLeaderboardData(int listIndex, const std::string& statisticName,
                                  const std::function<void(bool)>& answered);
    static void FailureCallback(const BackendError& error);
    static void FailureCallbackSetProfile(const BackendError& error);

    bool signedInWithPlatform = false;
};

}  // namespace mirelo
