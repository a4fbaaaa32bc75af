/*
 * Turns a request into an operation from one table, runs it and builds the JSON body of the
 * answer. Route finds the operation by method and path, settles which player is asking, and hands
 * the operation a Call with all that it may use. An operation fills the answer object, or adds
 * ready-made JSON to `written`, which Route joins to the finished text at the end. Whatever goes
 * wrong on the way is thrown as a Refusal, which RefusalAnswer turns into a status and a body of
 * its own.
 */
#include "server/routes.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "server/accounts.h"
#include "server/leaderboards.h"
#include "server/message.h"
#include "server/player_data.h"
#include "server/title.h"

namespace mirelo {
namespace {

using accounts::LoginKind;
using message::Json;

// Lives for one run of an operation. Its references point at Route's arguments and locals, so an
// operation must not keep a Call or anything borrowed from it.
struct Call {
    Database& database;
    PlayerKey player;  // The session's; no request can name another.
    Json body;
    std::chrono::sys_seconds now;
    const std::function<void()>& beforeNewPlayer;
    // Fields of the answer that are written in JSON already: a save is copied straight from the database.
    std::vector<std::pair<const char*, std::string>>& written;

    std::string Word(const char* field) const { return message::Word(body, field); }
    // Both parts must be words, so a missing or ill-formed id or secret ends the request before
    // any account is looked up.
    Credential GivenCredential() const { return {Word("id"), Word("secret")}; }
};

Json ToJson(const LeaderboardEntry& entry) {
    return {{"position", entry.position}, {"displayName", entry.displayName}, {"value", entry.value}};
}

Json ToJson(const NewsItem& item) {
    return {{"id", item.id},
            {"title", item.title},
            {"body", item.body},
            {"timestamp", item.timestamp.time_since_epoch().count()}};
}

// The list starts as an array, not as a null Json, so that no items are written as [] rather than
// null.
Json ListOf(const auto& items) {
    Json list = Json::array();
    for (const auto& item : items) list.push_back(ToJson(item));
    return list;
}

// Every answer has the time in its Date header; this one has nothing else.
void Time(const Call&, Json&) {}

// Open to callers without a session, so call.player is 0 here and the player comes from the new
// session instead. The answer is assigned whole, which would wipe out any field set before it.
template <LoginKind kind>
void LogIn(const Call& call, Json& answer) {
    const accounts::Session session =
        accounts::LogIn(call.database, kind, call.GivenCredential(), call.now, call.beforeNewPlayer);
    const accounts::Profile profile = accounts::ProfileOf(call.database, session.player);
    answer = {{"token", session.token},
              {"playerId", profile.playerId},
              {"newlyCreated", session.newlyCreated},
              {"displayName", profile.displayName},
              {"language", profile.language},
              {"titleData", title::Data(call.database)}};
    // emplace_back returns the new pair, and the save is appended to its second half. It stays out
    // of `answer`, so a large save is neither parsed nor escaped a second time.
    player_data::WriteJson(call.database, session.player, call.written.emplace_back("playerData", "").second);
}

void LinkPlatform(const Call& call, Json& answer) {
    answer["token"] = accounts::LinkPlatform(call.database, call.player, call.GivenCredential());
}

void UnlinkDevice(const Call& call, Json&) {
    accounts::UnlinkDevice(call.database, call.player);
}

void ReadPlayerData(const Call& call, Json&) {
    player_data::WriteJson(call.database, call.player, call.written.emplace_back("entries", "").second);
}

void UpdatePlayerData(const Call& call, Json&) {
    player_data::Update(call.database, call.player, message::Entries(call.body, "entries"));
}

void SetDisplayName(const Call& call, Json&) {
    accounts::SetDisplayName(call.database, call.player, message::Text(call.body, "name"));
}

void SetLanguage(const Call& call, Json&) {
    accounts::SetLanguage(call.database, call.player, call.Word("language"));
}

// The value must lie between 0 and the greatest int, the default upper bound of message::Integer.
void PostStatistic(const Call& call, Json&) {
    leaderboards::Post(call.database, call.player, call.Word("statistic"), message::Integer(call.body, "value", 0));
}

void ReadLeaderboard(const Call& call, Json& answer) {
    answer["entries"] = ListOf(leaderboards::Top(call.database, call.Word("statistic")));
}

// A player without an entry gets an empty array, not a refusal, so the client reads the same shape
// as from ReadLeaderboard.
void ReadOwnRank(const Call& call, Json& answer) {
    const auto own = leaderboards::EntryOf(call.database, call.player, call.Word("statistic"));
    answer["entries"] = own ? Json::array({ToJson(*own)}) : Json::array();
}

void ReadTitleData(const Call& call, Json& answer) {
    answer["entries"] = title::Data(call.database);
}

void ReadNews(const Call& call, Json& answer) {
    answer["items"] = ListOf(title::News(call.database));
}

enum class Access { Session, Open };

// Access falls back to Session, so an entry that says nothing about it demands a valid token.
struct Operation {
    std::string_view method;
    std::string_view path;
    void (*run)(const Call& call, Json& answer);
    Access access = Access::Session;
};

// A path may stand here twice under different methods, as kPlayerData does: GET reads the save and
// POST updates it.
constexpr Operation kOperations[] = {
    {"GET", api::kTime, Time, Access::Open},
    {"POST", api::kDeviceLogin, LogIn<LoginKind::Device>, Access::Open},
    {"POST", api::kPlatformLogin, LogIn<LoginKind::Platform>, Access::Open},
    {"POST", api::kLinkPlatform, LinkPlatform},
    {"POST", api::kUnlinkDevice, UnlinkDevice},
    {"GET", api::kPlayerData, ReadPlayerData},
    {"POST", api::kPlayerData, UpdatePlayerData},
    {"POST", api::kDisplayName, SetDisplayName},
    {"POST", api::kLanguage, SetLanguage},
    {"POST", api::kStatistic, PostStatistic},
    {"POST", api::kLeaderboard, ReadLeaderboard},
    {"POST", api::kOwnRank, ReadOwnRank},
    {"GET", api::kTitleData, ReadTitleData},
    {"GET", api::kNews, ReadNews},
};

// Several codes can share a status, so the exact reason travels as the code in the body. Malformed
// and InvalidName are among those that take the default, 400.
int StatusOf(BackendCode code) {
    switch (code) {
        case BackendCode::Unauthorised: return 401;
        case BackendCode::Banned: return 403;
        case BackendCode::NotFound: return 404;
        case BackendCode::NameTaken:
        case BackendCode::LinkConflict: return 409;
        case BackendCode::TooLarge: return 413;
        case BackendCode::ServerFault: return 500;
        case BackendCode::TooMany: return 429;
        default: return 400;
    }
}

}  // namespace

std::string Route(Database& database, const ApiRequest& request, std::chrono::sys_seconds now,
                  const std::function<void()>& beforeNewPlayer) {
    const auto operation = std::ranges::find_if(kOperations, [&](const Operation& candidate) {
        return candidate.method == request.method && candidate.path == request.path;
    });
    if (operation == std::end(kOperations)) throw Refusal(BackendCode::NotFound, "no such method and path");
    if (request.body.size() > kMaxRequestBytes) throw Refusal(BackendCode::TooLarge, "the request is too large");

    // Authorise comes before the body is parsed, so a request with a bad token is refused without
    // reading its JSON. Open operations get 0 in place of a player and must not use it.
    const PlayerKey player = operation->access == Access::Session ? accounts::Authorise(database, request.token) : 0;
    Json answer;
    std::vector<std::pair<const char*, std::string>> written;
    // The body is parsed for POST alone; a GET operation sees a null Json and must not ask for
    // fields.
    operation->run({database, player, request.method == "POST" ? message::Parse(request.body) : Json(), now,
                    beforeNewPlayer, written},
                   answer);
    // Setting a field turns a null Json into an object, so operations that leave the answer alone
    // still give {"ok":true}. The object thus has at least one field, which the leading comma
    // below relies on.
    answer["ok"] = true;
    std::string body = message::Write(answer);
    // Each round takes off the closing brace, adds a field and closes the object again:
    // {"ok":true} with the entries {"a":"b"} becomes {"ok":true,"entries":{"a":"b"}}. The names
    // are not escaped, so they must be plain literals, and must not repeat a field of the answer.
    for (const auto& [name, json] : written) {
        body.pop_back();
        // The 5 are the comma, two quotes, the colon and the closing brace.
        body.reserve(body.size() + json.size() + std::strlen(name) + 5);
        body.append(fmt::format(",\"{}\":", name)).append(json).push_back('}');
    }
    return body;
}

// The code is written as its number: NameTaken gives status 409 and "code":1006. The date stays
// empty here.
ApiAnswer RefusalAnswer(const Refusal& refusal) {
    return {StatusOf(refusal.code), message::Write({{"ok", false}, {"code", refusal.code}, {"error", refusal.what()}})};
}

}  // namespace mirelo
