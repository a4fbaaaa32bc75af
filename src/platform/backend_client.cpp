/*
 * Turns each backend operation into a request, and its answer into a typed Reply. The public
 * methods build the request with Get or Post and pass it on with a reader, mostly to Ask, which
 * checks the JSON and itself goes through Send. Failures travel as a thrown Refusal up to Send,
 * which turns them into the reply's error and calls `done`. The token is shared state: Login and
 * LinkPlatform store it when their answers arrive, and other requests copy it when they are built,
 * so those that need it must wait for the login's answer.
 */
#include "platform/backend_client.h"

#include <fmt/format.h>

#include "platform/request_queue.h"
#include "server/http_date.h"
#include "server/message.h"

namespace mirelo {
namespace {

using message::Json;

// In seconds since 1970; ReadNews uses it as the upper bound for an item's timestamp.
constexpr int64_t kLastTimestamp = 253402300799;  // The end of the year 9999.

ApiRequest Get(const char* path, const std::string& token) {
    return {"GET", path, token};
}

ApiRequest Post(const char* path, const std::string& token, const Json& body) {
    return {"POST", path, token, message::Write(body)};
}

Json ToJson(const Credential& credential) {
    return {{"id", credential.id}, {"secret", credential.secret}};
}

// `read` makes the value from any answer that came, or throws a Refusal.
template <class T>
void Send(RequestQueue& requests, ApiRequest request, OnReply<T> done, auto read) {
    // Put together before the request is moved away, for use in the error report. It names just
    // the method and the path, so neither token nor body gets into the log.
    const std::string asked = request.method + " " + request.path;
    requests.Send(std::move(request), [=](const std::optional<ApiAnswer>& answer) {
        Reply<T> reply;
        try {
            // A missing answer means that time ran out; an answer with status 0 means that no
            // connection was made, and its body then holds the reason.
            if (!answer) throw Refusal(BackendCode::TimedOut, "no answer in time");
            if (answer->status == 0) throw Refusal(BackendCode::NoConnection, "no connection: " + answer->body);
            // If the reader throws, the value stays empty and the reply tests false.
            reply.value = read(*answer);
        } catch (const Refusal& refusal) {
            reply.error = {refusal.code,
                           fmt::format("{}: {} (code {})", asked, refusal.what(), static_cast<int>(refusal.code))};
        }
        // Called outside the try block, so a Refusal thrown by the receiver is not taken for a
        // failed request, and `done` is not called twice.
        done(reply);
    });
}

// `read` makes the value from the JSON of a success.
template <class T>
void Ask(RequestQueue& requests, ApiRequest request, OnReply<T> done, auto read) {
    Send(requests, std::move(request), std::move(done), [read](const ApiAnswer& answer) -> T {
        // The backend's own refusal is kept here and thrown after the try block. Thrown inside, it
        // would be caught below and reported as an unreadable answer, losing its code.
        std::optional<Refusal> refusal;
        try {
            const Json body = message::Parse(answer.body);
            // Success takes both status 200 and the ok flag. The reader runs inside the try block,
            // so a Refusal from it counts as an unreadable answer too.
            if (answer.status == 200 && message::Flag(body, "ok")) return read(body);
            refusal.emplace(static_cast<BackendCode>(message::Integer(body, "code", 0)), message::Text(body, "error"));
        } catch (const Refusal& flaw) {
            refusal.emplace(BackendCode::UnreadableAnswer,
                            fmt::format("an unreadable answer with status {}: {}", answer.status, flaw.what()));
        }
        throw *refusal;
    });
}

// An empty success still needs a value, since Reply tests true only when it holds one.
std::monostate ReadNothing(const Json&) {
    return {};
}

DataEntries ReadEntries(const Json& body) {
    return message::Entries(body, "entries");
}

std::vector<LeaderboardEntry> ReadLeaderboard(const Json& body) {
    std::vector<LeaderboardEntry> board;
    for (const Json& entry : message::List(body, "entries")) {
        // Screens show the position plus one.
        const int64_t position = message::Integer(entry, "position", 0, std::numeric_limits<int>::max() - 1);
        board.push_back({static_cast<int>(position), message::Text(entry, "displayName"),
                         static_cast<int>(message::Integer(entry, "value", 0))});
    }
    return board;
}

std::vector<NewsItem> ReadNews(const Json& body) {
    std::vector<NewsItem> news;
    for (const Json& item : message::List(body, "items")) {
        const std::chrono::seconds timestamp(message::Integer(item, "timestamp", 0, kLastTimestamp));
        news.push_back({message::Text(item, "id"), message::Text(item, "title"), message::Text(item, "body"),
                        std::chrono::sys_seconds(timestamp)});
    }
    return news;
}

}  // namespace

void BackendClient::GetServerTime(OnReply<std::chrono::sys_seconds> done) {
    // Goes to Send directly because the time is in the header, not in the JSON. Neither the status
    // nor the body is checked here, so even an error answer will do if its date can be parsed.
    Send(requests, Get(api::kTime, {}), std::move(done), [](const ApiAnswer& answer) {
        const auto time = ParseHttpDate(answer.date);
        if (!time) throw Refusal(BackendCode::UnreadableAnswer, "the answer has no usable date");
        return *time;
    });
}

void BackendClient::LoginWithDevice(const Credential& device, OnReply<LoginResult> done) {
    Login(api::kDeviceLogin, device, std::move(done));
}

void BackendClient::LoginWithPlatform(const Credential& account, OnReply<LoginResult> done) {
    Login(api::kPlatformLogin, account, std::move(done));
}

// Sends an empty token, as the login is what obtains one. The answer's handler holds `this`, so
// the client must outlive its pending requests.
void BackendClient::Login(const char* path, const Credential& credential, OnReply<LoginResult> done) {
    Ask(requests, Post(path, {}, ToJson(credential)), std::move(done), [this](const Json& body) {
        LoginResult result;
        result.playerId = message::Word(body, "playerId");
        result.newlyCreated = message::Flag(body, "newlyCreated");
        result.displayName = message::Text(body, "displayName");
        result.language = message::Text(body, "language");
        result.playerData = message::Entries(body, "playerData");
        result.titleData = message::Entries(body, "titleData");
        // Stored last, so if reading an earlier field throws, the previous token stays in place.
        token = message::Word(body, "token");
        return result;
    });
}

void BackendClient::LinkPlatform(const Credential& account, OnReply<> done) {
    // The device's sessions end when it is unlinked; this one, of the account, goes on.
    Ask(requests, Post(api::kLinkPlatform, token, ToJson(account)), std::move(done), [this](const Json& body) {
        // Replaces the token for requests built from now on; those built before carry the old one.
        token = message::Word(body, "token");
        return std::monostate();
    });
}

void BackendClient::UnlinkDevice(OnReply<> done) {
    Ask(requests, Post(api::kUnlinkDevice, token, Json::object()), std::move(done), ReadNothing);
}

void BackendClient::GetPlayerData(OnReply<DataEntries> done) {
    Ask(requests, Get(api::kPlayerData, token), std::move(done), ReadEntries);
}

void BackendClient::UpdatePlayerData(const DataEntries& entries, OnReply<> done) {
    // Shares its path with GetPlayerData: GET reads the entries and POST writes them.
    Ask(requests, Post(api::kPlayerData, token, {{"entries", entries}}), std::move(done), ReadNothing);
}

void BackendClient::SetDisplayName(const std::string& name, OnReply<> done) {
    Ask(requests, Post(api::kDisplayName, token, {{"name", name}}), std::move(done), ReadNothing);
}

void BackendClient::SetProfileLanguage(const std::string& language, OnReply<> done) {
    Ask(requests, Post(api::kLanguage, token, {{"language", language}}), std::move(done), ReadNothing);
}

void BackendClient::UpdateStatistic(const std::string& statistic, int value, OnReply<> done) {
    Ask(requests, Post(api::kStatistic, token, {{"statistic", statistic}, {"value", value}}), std::move(done),
        ReadNothing);
}

void BackendClient::GetLeaderboard(const std::string& statistic, OnReply<std::vector<LeaderboardEntry>> done) {
    // A POST although it only reads, because the statistic's name travels in the body and Get has
    // none.
    Ask(requests, Post(api::kLeaderboard, token, {{"statistic", statistic}}), std::move(done), ReadLeaderboard);
}

void BackendClient::GetLeaderboardAroundPlayer(const std::string& statistic,
                                               OnReply<std::vector<LeaderboardEntry>> done) {
    // Uses the same reader as the full board, so even a single entry comes as a list.
    Ask(requests, Post(api::kOwnRank, token, {{"statistic", statistic}}), std::move(done), ReadLeaderboard);
}

void BackendClient::GetTitleData(OnReply<DataEntries> done) {
    Ask(requests, Get(api::kTitleData, token), std::move(done), ReadEntries);
}

void BackendClient::GetNews(OnReply<std::vector<NewsItem>> done) {
    Ask(requests, Get(api::kNews, token), std::move(done), ReadNews);
}

}  // namespace mirelo
