// What the backend and its client agree on: requests, answers, error codes and limits (see docs/backend.md).
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace mirelo {

using BackendClock = std::function<std::chrono::sys_seconds()>;
using DataEntries = std::map<std::string, std::string>;

constexpr size_t kMaxRequestBytes = 4 << 20;
constexpr size_t kMaxEntryBytes = 1 << 20;
constexpr size_t kMaxEntriesPerUpdate = 10;
constexpr size_t kMaxPlayerDataBytes = 2 << 20;  // All of a player's entries, as they are written in JSON.
constexpr int kMaxDisplayNameLength = 16;        // In characters.
constexpr int kMaxLeaderboardEntries = 100;

namespace api {
constexpr char kTime[] = "/v1/time";
constexpr char kDeviceLogin[] = "/v1/login/device";
constexpr char kPlatformLogin[] = "/v1/login/platform";
constexpr char kLinkPlatform[] = "/v1/link/platform";
constexpr char kUnlinkDevice[] = "/v1/unlink/device";
constexpr char kPlayerData[] = "/v1/data";
constexpr char kDisplayName[] = "/v1/profile/name";
constexpr char kLanguage[] = "/v1/profile/language";
constexpr char kStatistic[] = "/v1/statistic";
constexpr char kLeaderboard[] = "/v1/leaderboard/top";
constexpr char kOwnRank[] = "/v1/leaderboard/me";
constexpr char kTitleData[] = "/v1/title";
constexpr char kNews[] = "/v1/news";
}  // namespace api

struct ApiRequest {
    std::string method;
    std::string path;
    std::string token;
    std::string body;
    // The sender's address (IPv6 to its /64), as the HTTP front saw it; empty inside the game's own process.
    std::string from;
};

struct ApiAnswer {
    int status = 0;  // 0: no HTTP answer came, and the body says why.
    std::string body;
    std::string date;  // The Date header.
};

enum class BackendCode {
    // Found by the client.
    NoConnection = 1,
    TimedOut = 2,
    UnreadableAnswer = 3,
    // Sent by the server.
    Malformed = 1000,
    Unauthorised = 1001,
    Banned = 1002,
    NotFound = 1003,
    TooLarge = 1004,
    InvalidName = 1005,
    NameTaken = 1006,
    LinkConflict = 1007,
    ServerFault = 1008,
    TooMany = 1009,
};

// Thrown to turn a request down; whatever it had changed is undone.
struct Refusal : std::runtime_error {
    Refusal(BackendCode code, const std::string& reason) : std::runtime_error(reason), code(code) {}
    BackendCode code;
};

// Who a device or a platform account is. The id may be shown; the secret never.
struct Credential {
    std::string id;
    std::string secret;
};

struct LoginResult {
    std::string playerId;
    bool newlyCreated = false;
    std::string displayName;  // Empty until chosen, like the language.
    std::string language;
    DataEntries playerData;
    DataEntries titleData;
};

struct LeaderboardEntry {
    int position = 0;  // The best is 0.
    std::string displayName;
    int value = 0;
    bool operator==(const LeaderboardEntry&) const = default;
};

struct NewsItem {
    std::string id;
    std::string title;
    std::string body;
    std::chrono::sys_seconds timestamp;
};

}  // namespace mirelo
