// The backend over HTTP on loopback, on a database of 100,000 players who each have a whole saved game and a rank.
#include <atomic>
#include <random>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/http_client.h"
#include "server/accounts.h"
#include "server/backend_service.h"
#include "server/http_front.h"
#include "server/leaderboards.h"
#include "server/message.h"
#include "support/temp_directory.h"

namespace mirelo {
namespace {

constexpr int kPlayers = 100'000;
constexpr int kClients = 32;

class CrowdedServer {
public:
    // The static local is built once, by whichever client thread comes first, while the others
    // wait for it.
    static CrowdedServer& Shared() {
        static CrowdedServer server;
        return server;
    }

    BackendUrl Url() const { return BackendUrl(front.Url()); }

    // Each request is another player's, from all over the database. Empty, or what went wrong.
    std::string Post(HttpClient& client, const char* path, const std::string& body) {
        // 7919 shares no factor with 100,000, so the stride visits every player once before any
        // comes again, and neighbours in time are far apart in the list: request 1 uses token
        // 7919, request 13 token 102947 % 100000 = 2947.
        const ApiAnswer answer = client.Exchange({"POST", path, tokens[++requests * 7919 % kPlayers], body});
        return answer.status == 200 ? std::string() : fmt::format("{}: {}", answer.status, answer.body);
    }

private:
    CrowdedServer() {
        Database database(file);
        // One transaction for the whole crowd; committing each player separately would make the
        // setup far slower.
        database.Atomically([&] {
            // A fixed seed gives the same ranking in every run of the same build.
            std::mt19937 random(1);
            std::geometric_distribution<int> stage(0.01);  // Thousands share each of the first stages.
            for (int i = 0; i < kPlayers; ++i) {
                const Credential device{std::to_string(i), std::string(64, 's')};
                const auto session = accounts::LogIn(database, accounts::LoginKind::Device, device, {});
                accounts::SetDisplayName(database, session.player, "Hero" + device.id);
                // The distribution starts at 0, so adding 1 makes stage 1 the lowest.
                leaderboards::Post(database, session.player, "StageRanking", 1 + stage(random));
                tokens.push_back(session.token);
            }
            // Gives every player the keys Key10 to Key76, which is 67 entries of 40 characters and
            // 6.7 million rows in all.
            database.Execute(
                "WITH RECURSIVE entry(n) AS (SELECT 10 UNION ALL SELECT n + 1 FROM entry WHERE n < 76) "
                "INSERT INTO player_data SELECT key, 'Key' || n, printf('%040d', n) FROM players CROSS JOIN entry");
        });
    }

    // The order of the members matters: the file lies in the directory, the service opens the file
    // and the front uses the service. They are destroyed in reverse, so the directory goes after
    // its users.
    TempDirectory directory;
    std::filesystem::path file = directory.path() / "backend.db";
    BackendService service{file};
    HttpFront front{service};
    std::vector<std::string> tokens;
    // Atomic because all client threads draw their numbers from it.
    std::atomic<int64_t> requests = 0;
};

void ServerUpdates(benchmark::State& state) {
    CrowdedServer& server = CrowdedServer::Shared();
    HttpClient client(server.Url());
    // SQLite skips a write that changes nothing, so no value is used twice.
    static std::atomic<int> serial = 0;
    for (auto _ : state) {
        DataEntries entries;
        // The keys are 10, 16 and so on to 64, ten in all, and all among those stored at setup, so
        // rows are changed and not added. Padding keeps the stored length: serial 7 becomes 39
        // times "x" and a 7.
        for (int key = 10; key < 70; key += 6) entries[fmt::format("Key{}", key)] = fmt::format("{:x>40}", ++serial);
        if (const std::string failure = server.Post(client, api::kPlayerData, message::Write({{"entries", entries}}));
            !failure.empty()) {
            state.SkipWithError(("an update failed: " + failure).c_str());
            break;
        }
    }
    // The library adds up the threads: 32 clients with 500 iterations make 16,000 updates for the
    // rate.
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("target: at least 2,000 ten-entry updates a second");
}
BENCHMARK(ServerUpdates)->Threads(kClients)->Iterations(500)->UseRealTime();

void ServerTop100AndOwnRank(benchmark::State& state) {
    CrowdedServer& server = CrowdedServer::Shared();
    HttpClient client(server.Url());
    const std::string board = R"({"statistic":"StageRanking"})";
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::string failure = server.Post(client, api::kLeaderboard, board);
        // Goes out under the next player's token, since Post moves on with each call.
        if (failure.empty()) failure = server.Post(client, api::kOwnRank, board);
        if (!failure.empty()) return state.SkipWithError(("a ranking request failed: " + failure).c_str());
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        milliseconds.push_back(taken.count());
    }
    std::ranges::sort(milliseconds);
    // Needs the sorted list. With 2,000 rounds this is index 1980, which leaves 19 rounds at or
    // above it.
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.SetLabel("target: both in at most 10 ms at the 99th percentile");
}
BENCHMARK(ServerTop100AndOwnRank)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirelo
