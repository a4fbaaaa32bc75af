// The backend itself: a request goes in and an answer comes out, whether over HTTP or inside the game's own process.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "server/http_date.h"
#include "server/protocol.h"

namespace mirelo {

class Database;

// Any thread may call any operation.
class BackendService {
public:
    explicit BackendService(const std::filesystem::path& databaseFile, BackendClock clock = SystemTime);
    ~BackendService();

    // A success is on disk when this returns; anything else has changed nothing.
    ApiAnswer Handle(const ApiRequest& request);
    std::string DateHeader() const { return FormatHttpDate(clock()); }

    // The operator's commands, which no request can reach. They throw what went wrong.
    void SetTitleData(const std::string& key, const std::string& value);
    void AddNews(const std::string& title, const std::string& body);
    void SetBanned(const std::string& playerId, bool banned);

    static constexpr int kNewPlayersAtOnce = 10;
    static constexpr std::chrono::minutes kNewPlayerInterval{6};

private:
    struct Work;
    static constexpr size_t kMaxAddressesCounted = 100'000;

    // Throws when the address has made too many players lately.
    void CountNewPlayer(const std::string& from);

    void Commit(std::function<void()> action);
    void CommitTogether(const std::vector<Work*>& batch);

    BackendClock clock;
    std::unique_ptr<Database> database;
    std::mutex mutex;
    std::condition_variable batchEnded;
    std::vector<Work*> waiting;
    bool committing = false;
    std::mutex allowanceMutex;
    std::unordered_map<std::string, std::chrono::sys_seconds> allowanceWholeAt;  // By address.
};

}  // namespace mirelo
