/*
 * Drives BackendService in process, handing requests to Handle and reading the JSON it answers,
 * with no network between. Each test starts with a database file in its own temporary directory
 * and a clock that moves only when the test moves it. Most tests log in first and pass the
 * returned token to later calls. Some reopen the file, open a second service on it or change it
 * through SQLite, since players, sessions and title data have to live in the file and not in one
 * service's memory.
 */
#include "server/backend_service.h"

#include <fstream>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include "server/message.h"
#include "support/temp_directory.h"

namespace mirelo {
namespace {

using message::Json;
using namespace std::chrono_literals;

// Both secrets have the same length, so a login with the wrong one is refused for its value and
// not for its form.
const std::string kSecret(64, 'a');
const std::string kOtherSecret(64, 'b');

Json Who(const std::string& id, const std::string& secret = kSecret) {
    return {{"id", id}, {"secret", secret}};
}

// Keys are the prefix and a number from 0: Entries(2, "a") gives a0 and a1. A count of 0 would
// send null for the entries, not an empty object.
Json Entries(int count, const std::string& prefix = "Key") {
    Json entries;
    for (int i = 0; i < count; ++i) entries[prefix + std::to_string(i)] = "new";
    return {{"entries", entries}};
}

class BackendServiceTest : public testing::Test {
protected:
    // Drops the HTTP status and keeps the body; tests that need the status call Handle themselves.
    // A body that is not JSON throws and so fails the test.
    Json Post(const char* path, const std::string& token, const Json& body = Json::object()) {
        return Json::parse(service->Handle({"POST", path, token, body.dump()}).body);
    }
    Json Get(const char* path, const std::string& token) {
        return Json::parse(service->Handle({"GET", path, token}).body);
    }
    // A refused login has no token, so at() throws here and the test does not go on with an empty
    // one.
    std::string LogIn(const std::string& device) { return Post(api::kDeviceLogin, "", Who(device)).at("token"); }
    // An answer without a code reads as BackendCode{}, which is how DisplayNames recognises
    // success.
    static BackendCode Code(const Json& answer) { return answer.value("code", BackendCode{}); }

    // The order of these fields matters: file is built from directory, and service opens file.
    // Destruction runs backwards, so the service is gone before its directory.
    TempDirectory directory;
    std::filesystem::path file = directory.path() / "backend.db";
    // A fixed instant lets dates be compared exactly; it is the 08:49:37 on 6 November 1994 that
    // the answer to kTime must carry.
    std::chrono::sys_seconds now{784111777s};
    // The lambda reads now at each call, so a test that changes now moves the service's clock. The
    // optional lets a test close or reopen the service midway.
    std::optional<BackendService> service{std::in_place, file, [this] { return now; }};
};

TEST_F(BackendServiceTest, LoginCreatesOnceAndThenNeedsTheSameSecret) {
    for (const char* path : {api::kDeviceLogin, api::kPlatformLogin}) {
        const Json first = Post(path, "", Who("one"));
        EXPECT_EQ(first["newlyCreated"], true) << "a device and an account of the same id are strangers";
        // A new database already holds three entries of title data before any command has set one.
        EXPECT_EQ(first["titleData"].size(), 3u);
        Post(api::kPlayerData, first["token"], {{"entries", {{"Gold", "5"}}}});
        Post(api::kLanguage, first["token"], {{"language", "zh-Hant"}});

        const Json again = Post(path, "", Who("one"));
        EXPECT_EQ(again["newlyCreated"], false);
        EXPECT_EQ(again["playerId"], first["playerId"]);
        EXPECT_EQ(again["playerData"], Json({{"Gold", "5"}}));
        EXPECT_EQ(again["language"], "zh-Hant");
        // A known id with another secret must be refused, neither let in nor given a second
        // player.
        EXPECT_EQ(Code(Post(path, "", Who("one", kOtherSecret))), BackendCode::Unauthorised);
    }
}

TEST_F(BackendServiceTest, ASessionReachesOnlyItsOwnDataAndOutlivesARestart) {
    const std::string ann = LogIn("ann"), bob = LogIn("bob");
    // 26 characters of SQL, a zero byte and the three UTF-8 bytes of 가 make 30. The length is
    // passed because a string built from the pointer alone would end at the zero.
    const Json entries = {{"Nickname", std::string("'); DROP TABLE players; --\0가", 30)}};
    Post(api::kPlayerData, ann, {{"entries", entries}});
    // The old service is destroyed before the new one opens the same file, so the tokens and
    // entries read below can only come from that file.
    service.emplace(file);
    EXPECT_EQ(Get(api::kPlayerData, ann)["entries"], entries);
    EXPECT_EQ(Get(api::kPlayerData, bob)["entries"], Json::object());

    // Eight more logins push out Ann's first session. Bob's is as old and still works, so sessions
    // are limited for each player apart.
    for (int i = 0; i < 8; ++i) LogIn("ann");
    EXPECT_EQ(Code(Get(api::kPlayerData, ann)), BackendCode::Unauthorised) << "old sessions end";
    EXPECT_EQ(Get(api::kPlayerData, bob)["ok"], true);
}

TEST_F(BackendServiceTest, EverythingButLoginAndTheTimeNeedsASession) {
    LogIn("ann");
    for (const std::string token : {"", "guess"}) {
        for (const char* path : {api::kPlayerData, api::kTitleData, api::kNews}) {
            EXPECT_EQ(service->Handle({"GET", path, token}).status, 401) << path;
        }
        for (const char* path : {api::kLinkPlatform, api::kUnlinkDevice, api::kPlayerData, api::kDisplayName,
                                 api::kLanguage, api::kStatistic, api::kLeaderboard, api::kOwnRank}) {
            // The session is checked before the body: "{}" has no entries, name or statistic, and
            // the answer is still 401, not 400.
            EXPECT_EQ(service->Handle({"POST", path, token, "{}"}).status, 401) << path;
        }
    }
    const ApiAnswer time = service->Handle({"GET", api::kTime});
    EXPECT_EQ(time.status, 200);
    EXPECT_EQ(time.date, "Sun, 06 Nov 1994 08:49:37 GMT");
}

TEST_F(BackendServiceTest, BadRequestsAreRefusedAndChangeNothing) {
    const std::string token = LogIn("ann");
    // Twelve requests of ten keys, a0 to a9 up to l0 to l9, make 120 entries. Ten new ones would
    // make 130, which is refused below with 413, whereas eleven in one request are refused with
    // 400.
    for (int i = 0; i < 12; ++i) Post(api::kPlayerData, token, Entries(10, std::string(1, 'a' + i)));
    const Json before = Get(api::kPlayerData, token);
    ASSERT_EQ(before["entries"].size(), 120u);

    // The change to a0 is valid by itself and stands beside an oversized z. Finding a0 unchanged
    // at the end shows that a request is applied whole or not at all.
    const Json huge = {{"entries", {{"a0", "changed"}, {"z", std::string(kMaxEntryBytes + 1, 'x')}}}};
    // The large statistics would pass if they were narrowed: 4294967297 is 2^32 + 1 and would
    // become 1 in 32 bits, and 18446744073709551615 is 2^64 - 1 and would become -1 in signed 64
    // bits. The run of 100,000 brackets must not exhaust the stack of the parser.
    const std::tuple<const char*, std::string, int> cases[] = {
        {"/v1/nothing", "{}", 404},
        {api::kPlayerData, "", 400},
        {api::kPlayerData, "[]", 400},
        {api::kPlayerData, std::string(100000, '['), 400},
        {api::kPlayerData, R"({"entries":{"a0":"changed")", 400},
        {api::kPlayerData, R"({"entries":{"a0":"changed","b":5}})", 400},
        {api::kPlayerData, R"({"entries":{"a b":"x"}})", 400},
        {api::kPlayerData, "{\"entries\":{\"a0\":\"\xff\"}}", 400},
        {api::kPlayerData, Entries(11, "a").dump(), 400},
        {api::kPlayerData, Entries(10, "tooMany").dump(), 413},
        {api::kPlayerData, huge.dump(), 413},
        {api::kPlayerData, std::string(kMaxRequestBytes + 1, ' '), 413},
        {api::kStatistic, R"({"statistic":"S","value":1.5})", 400},
        {api::kStatistic, R"({"statistic":"S","value":4294967297})", 400},
        {api::kStatistic, R"({"statistic":"S","value":18446744073709551615})", 400},
        {api::kDeviceLogin, R"({"id":"bob"})", 400},
        {api::kDeviceLogin, Who("bob", "short").dump(), 400},
    };
    for (const auto& [path, body, status] : cases) {
        const ApiAnswer answer = service->Handle({"POST", path, token, body});
        EXPECT_EQ(answer.status, status) << body.substr(0, 60);
        EXPECT_NE(Json::parse(answer.body).value("error", ""), "");
    }
    EXPECT_EQ(Get(api::kPlayerData, token), before);
    // An empty board shows that none of the refused values for S was stored.
    EXPECT_THAT(Post(api::kLeaderboard, token, {{"statistic", "S"}})["entries"], testing::IsEmpty());
}

TEST_F(BackendServiceTest, ASaveIsBoundedAsItIsWrittenInAnAnswer) {
    const std::string token = LogIn("ann");
    const std::string mebibyte(kMaxEntryBytes, 'x');
    EXPECT_EQ(Post(api::kPlayerData, token, {{"entries", {{"A", mebibyte}}}})["ok"], true);
    // Neither entry is over its own bound, but A is already stored at full size, so B and C
    // together with it pass the bound of the whole save.
    EXPECT_EQ(Code(Post(api::kPlayerData, token, {{"entries", {{"B", mebibyte}, {"C", "x"}}}})), BackendCode::TooLarge);
    // Each control character takes six in JSON.
    EXPECT_EQ(Code(Post(api::kPlayerData, token, {{"entries", {{"B", std::string(200'000, '\1')}}}})),
              BackendCode::TooLarge);
    // Written as escapes these take 600,000 bytes, which fit beside A; the 200,000 above would
    // take 1,200,000.
    EXPECT_EQ(Post(api::kPlayerData, token, {{"entries", {{"B", std::string(100'000, '\1')}}}})["ok"], true);
    // A shrinks in the same request that adds C, so the bound has to be applied to the save as it
    // will be afterwards. The old A with B and C would come to more than was refused above.
    EXPECT_EQ(Post(api::kPlayerData, token, {{"entries", {{"A", "small"}, {"C", mebibyte}}}})["ok"], true);
    const Json entries = Get(api::kPlayerData, token)["entries"];
    EXPECT_EQ(entries, Json({{"A", "small"}, {"B", std::string(100'000, '\1')}, {"C", mebibyte}}));
}

TEST_F(BackendServiceTest, AnAddressMakesOnlySoManyPlayers) {
    // The last field of the request is the address the login came from, by which new players are
    // counted.
    const auto logIn = [&](const std::string& device, const std::string& from) {
        return Json::parse(service->Handle({"POST", api::kDeviceLogin, "", Who(device).dump(), from}).body);
    };
    for (int i = 0; i < BackendService::kNewPlayersAtOnce; ++i) {
        EXPECT_EQ(logIn("d" + std::to_string(i), "203.0.113.7")["ok"], true) << i;
    }
    const ApiAnswer refused = service->Handle({"POST", api::kDeviceLogin, "", Who("late").dump(), "203.0.113.7"});
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(Code(Json::parse(refused.body)), BackendCode::TooMany);
    EXPECT_EQ(logIn("d0", "203.0.113.7")["newlyCreated"], false) << "a known device still logs in";
    // The refusal was the address's and not the device's: the same id becomes a player when it
    // comes from elsewhere.
    EXPECT_EQ(logIn("late", "2001:db8::/64")["ok"], true);
    EXPECT_EQ(logIn("inside", "")["ok"], true) << "the game's own backend counts nothing";
    // One interval gives back one new player. "late" exists by now and uses none of it, "later"
    // takes it, and "latest" is refused again.
    now += BackendService::kNewPlayerInterval;
    EXPECT_EQ(logIn("late", "203.0.113.7")["newlyCreated"], false);
    EXPECT_EQ(logIn("later", "203.0.113.7")["ok"], true);
    EXPECT_EQ(Code(logIn("latest", "203.0.113.7")), BackendCode::TooMany);
}

TEST_F(BackendServiceTest, LinkingMovesAGuestToAPlatformAccountAndNeverStealsOne) {
    const Json guest = Post(api::kDeviceLogin, "", Who("phone"));
    const std::string token = guest["token"];
    Post(api::kPlatformLogin, "", Who("taken"));

    EXPECT_EQ(Code(Post(api::kUnlinkDevice, token)), BackendCode::LinkConflict) << "it would orphan the player";
    EXPECT_EQ(Code(Post(api::kLinkPlatform, token, Who("taken"))), BackendCode::LinkConflict);
    // A second session of the same device, to show that unlinking ends all of the device's
    // sessions and not just the one that asked for the link.
    const std::string older = LogIn("phone");
    std::string account;
    // Linking again to the same account must succeed, so a client that lost the answer can repeat
    // the request. The token kept is that of the last answer.
    for (int repeat = 0; repeat < 2; ++repeat) {
        const Json linked = Post(api::kLinkPlatform, token, Who("mine"));
        EXPECT_EQ(linked["ok"], true);
        account = linked["token"];
    }
    for (int repeat = 0; repeat < 2; ++repeat) EXPECT_EQ(Post(api::kUnlinkDevice, account)["ok"], true);
    // A released device's tokens, stolen or forgotten, reach nothing more.
    for (const std::string& released : {token, older}) {
        EXPECT_EQ(Code(Post(api::kPlayerData, released, Entries(1))), BackendCode::Unauthorised);
        EXPECT_EQ(Code(Post(api::kUnlinkDevice, released)), BackendCode::Unauthorised);
    }
    EXPECT_EQ(Get(api::kPlayerData, account)["entries"], Json::object());
    // The player already has an account, so a second one is refused even though the device is
    // unlinked.
    EXPECT_EQ(Code(Post(api::kLinkPlatform, account, Who("second"))), BackendCode::LinkConflict);
    EXPECT_EQ(Post(api::kPlatformLogin, "", Who("mine"))["playerId"], guest["playerId"]);
    // The released device is unknown again, and its next login makes a new player instead of
    // reaching the old one.
    EXPECT_NE(Post(api::kDeviceLogin, "", Who("phone"))["playerId"], guest["playerId"]);
}

TEST_F(BackendServiceTest, DisplayNames) {
    Post(api::kDisplayName, LogIn("ann"), {{"name", "Hero7"}});
    const std::string token = LogIn("bob");
    // Sixteen syllables take 48 bytes in UTF-8, so the limit is counted in characters: this name
    // passes and one more letter is refused.
    const std::string sixteen = "가나다라마바사아자차카타파하거너";
    // The cases run in order on one player, and an empty code means success. Ann's Hero7 makes
    // hERO7 taken, as case is ignored.
    const std::pair<std::string, BackendCode> cases[] = {
        {"ㅋㅋ|A", {}},
        {sixteen, {}},
        {sixteen, {}},  // One's own name is not taken.
        {sixteen + "a", BackendCode::InvalidName},
        {"", BackendCode::InvalidName},
        {"a\nb", BackendCode::InvalidName},
        {"hERO7", BackendCode::NameTaken},
        {"Guest", BackendCode::InvalidName},
        // Blanks and marks that no screen shows, and letters outside the pattern.
        {"a\u00A0b", BackendCode::InvalidName},
        {"a\u3000b", BackendCode::InvalidName},
        {"\u200B", BackendCode::InvalidName},
        {"a\u202Eb", BackendCode::InvalidName},
        {"\u00DCmit", BackendCode::InvalidName},
        {"h\u00E9ro", BackendCode::InvalidName},
        {"\u1100\u1161", BackendCode::InvalidName},  // 가 in conjoining letters
    };
    for (const auto& [name, code] : cases) {
        EXPECT_EQ(Code(Post(api::kDisplayName, token, {{"name", name}})), code) << name;
    }
    // The last accepted name is still there, so no refused one replaced it.
    EXPECT_EQ(Post(api::kDeviceLogin, "", Who("bob"))["displayName"], sixteen);
}

TEST_F(BackendServiceTest, BoardsKeepTheBestAndRankTheFirstToArriveHigher) {
    const auto post = [&](const std::string& token, int value) {
        Post(api::kStatistic, token, {{"statistic", "Stage"}, {"value", value}});
    };
    const auto read = [&](const char* path, const std::string& token, const char* statistic = "Stage") {
        return Post(path, token, {{"statistic", statistic}})["entries"];
    };
    std::vector<std::string> tokens;
    // Players come in pairs of equal value: 0 and 1 get 100, 2 and 3 get 99, down to 49 for 102
    // and 103. The names carry the index so that the loop below can find each token again.
    for (int i = 0; i < 104; ++i) {
        tokens.push_back(LogIn(std::to_string(i)));
        Post(api::kDisplayName, tokens.back(), {{"name", "P" + std::to_string(i)}});
        post(tokens.back(), 100 - i / 2);
    }
    // Repeating 100 must not cost player 0 the place ahead of player 1, and the 3 must not replace
    // player 1's 100. Player 50 rises from 75 to 100 but reached it last, so ranks behind both, at
    // position 2 counted from 0.
    post(tokens[0], 100);
    post(tokens[1], 3);
    post(tokens[50], 100);

    const Json top = read(api::kLeaderboard, tokens[0]);
    ASSERT_EQ(top.size(), 100u);
    EXPECT_EQ(top[0]["displayName"], "P0");
    EXPECT_EQ(top[1]["value"], 100);
    EXPECT_EQ(top[2], Json({{"position", 2}, {"displayName", "P50"}, {"value", 100}}));
    for (const Json& entry : top) {
        const int player = std::stoi(entry["displayName"].get<std::string>().substr(1));
        EXPECT_EQ(read(api::kOwnRank, tokens[player])[0], entry);
    }
    // The last of 104 players is outside the hundred that the board returns but still learns a
    // rank.
    EXPECT_EQ(read(api::kOwnRank, tokens[103])[0]["position"], 103);
    EXPECT_EQ(read(api::kOwnRank, tokens[0], "Other"), Json::array());
}

TEST_F(BackendServiceTest, AnOperatorsCommandsReachARunningServer) {
    const Json login = Post(api::kDeviceLogin, "", Who("ann"));
    const std::string token = login["token"];
    // A second service on the same file, open beside the first, stands in for the operator's
    // command. Both follow the same clock.
    BackendService command(file, [this] { return now; });
    command.SetTitleData("Version", "-1");
    command.AddNews("Old", "one");
    now += 1h;
    command.AddNews("New", "two");
    EXPECT_EQ(Get(api::kTitleData, token)["entries"]["Version"], "-1");
    // The newest item comes first. Its timestamp is the start plus the hour: 784111777 + 3600 =
    // 784115377.
    EXPECT_EQ(Get(api::kNews, token)["items"][0],
              Json({{"id", "news-2"}, {"title", "New"}, {"body", "two"}, {"timestamp", 784115377}}));

    // Whatever the operator typed, a login can read the versions.
    for (const char* key : {"Version", "TestVersionaOS", "TestVersioniOS"}) {
        for (const char* unreadable : {"abc", "1e9", "99999999999999999999", "", " ", "1.0,1", "v2"}) {
            EXPECT_THROW(command.SetTitleData(key, unreadable), Refusal) << key << " " << unreadable;
        }
        // Blanks around a version are cut before it is stored. Motto below is not a version and
        // keeps its blanks.
        command.SetTitleData(key, " 2\n");
        EXPECT_EQ(Get(api::kTitleData, token)["entries"][key], "2");
    }
    command.SetTitleData("Motto", " any text ");
    EXPECT_EQ(Get(api::kTitleData, token)["entries"]["Motto"], " any text ");

    command.SetBanned(login["playerId"], true);
    EXPECT_EQ(Post(api::kDeviceLogin, "", Who("ann"))["code"], 1002);
    // The ban also stops a session opened before it.
    EXPECT_EQ(Post(api::kPlayerData, token, Entries(1))["code"], 1002);
    command.SetBanned(login["playerId"], false);
    // The old token works again once the ban is lifted, and the entry sent during the ban was not
    // stored.
    EXPECT_EQ(Get(api::kPlayerData, token)["entries"], Json::object());
    EXPECT_THROW(command.SetBanned("nobody", true), Refusal);
}

TEST_F(BackendServiceTest, NoSecretOrTokenIsStored) {
    const std::string token = LogIn("recognisable");
    service.reset();
    std::ostringstream bytes;
    bytes << std::ifstream(file).rdbuf();
    // The device id is stored as it is, so finding it proves that the right bytes were read.
    // Without this check the two searches below would also pass on an empty string.
    EXPECT_NE(bytes.str().find("recognisable"), std::string::npos);
    EXPECT_EQ(bytes.str().find(kSecret), std::string::npos);
    EXPECT_EQ(bytes.str().find(token), std::string::npos);
}

TEST_F(BackendServiceTest, AFaultThatUndoesTheTransactionIsNeverAcknowledged) {
    const std::string token = LogIn("ann");
    // raise(ROLLBACK) ends the whole transaction, not just the statement. The entries written
    // before Key5 vanish, and any insert tried after it would be committed by itself, so the
    // service must stop there and report the fault.
    SQLite::Database(file.string(), SQLite::OPEN_READWRITE)
        .exec(
            "CREATE TRIGGER full BEFORE INSERT ON player_data WHEN new.key = 'Key5' "
            "BEGIN SELECT raise(ROLLBACK, 'the disk is full'); END");
    EXPECT_EQ(Code(Post(api::kPlayerData, token, Entries(10))), BackendCode::ServerFault);
    EXPECT_EQ(Get(api::kPlayerData, token)["entries"], Json::object());
}

TEST_F(BackendServiceTest, RequestsThatShareACommitSucceedAndFailAlone) {
    // Undone0 is valid but shares its request with an oversized z, so it must never be stored,
    // even when other players' requests are committed together with this one.
    Json half = Entries(1, "Undone");
    half["entries"]["z"] = std::string(kMaxEntryBytes + 1, 'x');
    // The threads are joined when this vector is destroyed at the end of the test, while half and
    // the fixture's service still exist.
    std::vector<std::jthread> players;
    for (int i = 0; i < 6; ++i) {
        // The index is copied because the loop goes on changing it while the threads run.
        players.emplace_back([&, i] {
            const std::string token = LogIn(std::to_string(i));
            for (char round = 'a'; round < 'f'; ++round) {
                EXPECT_EQ(Post(api::kPlayerData, token, Entries(10, {round}))["ok"], true);
                EXPECT_EQ(Post(api::kPlayerData, token, half)["ok"], false);
            }
            // Five rounds, a to e, of ten keys make 50; a stored Undone0 would make 51.
            EXPECT_EQ(Get(api::kPlayerData, token)["entries"].size(), 50u);
        });
    }
}

}  // namespace
}  // namespace mirelo
