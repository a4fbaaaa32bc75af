// The game's side of the backend. Every request gets exactly one reply, at the start of a later frame: the answer, the
// backend's refusal, or an error of its own if the backend is away, silent for ten seconds or talking nonsense.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include <sigc++/sigc++.h>

#include "engine/base/service.h"
#include "server/protocol.h"

namespace mirelo {

class RequestQueue;

struct BackendError {
    BackendCode code{};
    std::string report;  // One line for the log; it holds no secret.
};

template <class T = std::monostate>
struct Reply {
    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const { return *value; }
    const T* operator->() const { return &*value; }

    std::optional<T> value;
    BackendError error;  // Why there is no value.
};

// An asker that may die first passes sigc::mem_fun or sigc::track_obj(lambda, *this); it is then not called.
template <class T = std::monostate>
using OnReply = sigc::slot<void(const Reply<T>&)>;

class BackendClient : public Service<BackendClient> {
public:
    explicit BackendClient(RequestQueue& requests) : requests(requests) {}

    // From the Date header; needs no login.
    void GetServerTime(OnReply<std::chrono::sys_seconds> done);

    // Both create the account on first use. The requests below then act for that player.
    void LoginWithDevice(const Credential& device, OnReply<LoginResult> done);
    void LoginWithPlatform(const Credential& account, OnReply<LoginResult> done);

    // Never takes the platform account away from another player.
    void LinkPlatform(const Credential& account, OnReply<> done);
    // Ends the device login; refused while the player has no platform account.
    void UnlinkDevice(OnReply<> done);

    void GetPlayerData(OnReply<DataEntries> done);
    // At most kMaxEntriesPerUpdate; all of them are stored, or none.
    void UpdatePlayerData(const DataEntries& entries, OnReply<> done);

    void SetDisplayName(const std::string& name, OnReply<> done);
    void SetProfileLanguage(const std::string& language, OnReply<> done);

    void UpdateStatistic(const std::string& statistic, int value, OnReply<> done);
    // The top 100.
    void GetLeaderboard(const std::string& statistic, OnReply<std::vector<LeaderboardEntry>> done);
    // The player's own entry, or none if the player has posted no value.
    void GetLeaderboardAroundPlayer(const std::string& statistic, OnReply<std::vector<LeaderboardEntry>> done);

    void GetTitleData(OnReply<DataEntries> done);
    // Newest first.
    void GetNews(OnReply<std::vector<NewsItem>> done);

private:
    void Login(const char* path, const Credential& credential, OnReply<LoginResult> done);

    RequestQueue& requests;
    std::string token;
};

}  // namespace mirelo
