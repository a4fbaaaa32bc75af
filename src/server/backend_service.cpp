/*
 * Handle and the operator's commands pass their work as a closure to Commit, which queues it and
 * blocks until it is on disk or has failed. One of the waiting threads runs the whole queue in one
 * transaction, so the database is used by one thread at a time, though any number may call. A
 * failure is kept with its own work and thrown again in the thread that asked for it.
 */
#include "server/backend_service.h"

#include <utility>

#include <spdlog/spdlog.h>

#include "server/accounts.h"
#include "server/routes.h"
#include "server/title.h"

namespace mirelo {

// Lives on the stack of the thread that called Commit. The queue holds only a pointer, which stays
// valid because that thread does not leave before `done`.
struct BackendService::Work {
    std::function<void()> action;
    std::exception_ptr failure;
    bool done = false;
};

BackendService::BackendService(const std::filesystem::path& databaseFile, BackendClock clock)
    : clock(std::move(clock)), database(std::make_unique<Database>(databaseFile)) {}

BackendService::~BackendService() = default;

ApiAnswer BackendService::Handle(const ApiRequest& request) {
    ApiAnswer answer;
    try {
        const auto beforeNewPlayer = [&] { CountNewPlayer(request.from); };
        // The answer set here does not count until Commit returns: if the commit itself fails, the
        // exception replaces the 200 by a refusal.
        Commit([&] { answer = {200, Route(*database, request, clock(), beforeNewPlayer)}; });
    } catch (const Refusal& refusal) {
        answer = RefusalAnswer(refusal);
    } catch (const std::exception& fault) {
        spdlog::error("The backend failed: {}", fault.what());
        answer = RefusalAnswer({BackendCode::ServerFault, "the backend failed"});
    }
    answer.date = DateHeader();
    return answer;
}

void BackendService::SetTitleData(const std::string& key, const std::string& value) {
    Commit([&] { title::SetData(*database, key, value); });
}

void BackendService::AddNews(const std::string& title, const std::string& body) {
    Commit([&] { title::AddNews(*database, title, body, clock()); });
}

void BackendService::SetBanned(const std::string& playerId, bool banned) {
    Commit([&] { accounts::SetBanned(*database, playerId, banned); });
}

// Each address may make kNewPlayersAtOnce players at once, and then one every kNewPlayerInterval: it is allowed when
// the time by which its allowance is whole again is not too far off.
void BackendService::CountNewPlayer(const std::string& from) {
    if (from.empty()) return;
    const std::chrono::sys_seconds now = clock();
    const std::lock_guard lock(allowanceMutex);
    if (allowanceWholeAt.size() >= kMaxAddressesCounted) {
        // An address whose allowance is whole again can be forgotten at no loss, since a new entry
        // starts out whole.
        std::erase_if(allowanceWholeAt, [&](const auto& address) { return address.second <= now; });
        if (allowanceWholeAt.size() >= kMaxAddressesCounted) {
            throw Refusal(BackendCode::TooMany, "too many new players are being made; try again later");
        }
    }
    std::chrono::sys_seconds& wholeAt = allowanceWholeAt.try_emplace(from, now).first->second;
    const std::chrono::sys_seconds wholeLater = std::max(wholeAt, now);
    // With 10 at once and 6 minutes each, the bound is 54 minutes. Ten players made at minute 0
    // move the time to 60; an eleventh is refused, until at minute 6 only 54 remain.
    if (wholeLater - now > kNewPlayerInterval * (kNewPlayersAtOnce - 1)) {
        throw Refusal(BackendCode::TooMany, "this address has made too many players lately; try again later");
    }
    wholeAt = wholeLater + kNewPlayerInterval;
}

// Waiting for the disk is most of the cost of a write. So whoever finds the database free also does the work of all
// who have queued up meanwhile, and they share one wait.
void BackendService::Commit(std::function<void()> action) {
    Work work{std::move(action)};
    std::unique_lock lock(mutex);
    waiting.push_back(&work);
    batchEnded.wait(lock, [&] { return work.done || !committing; });
    if (!work.done) {
        const std::vector<Work*> batch = std::exchange(waiting, {});
        committing = true;
        lock.unlock();
        CommitTogether(batch);
        lock.lock();
        // Cleared under the same lock that marks the batch done. Otherwise a waiter could wake,
        // find its work not done and nobody committing, and start a batch without its own work in
        // it.
        committing = false;
        for (Work* member : batch) member->done = true;
        batchEnded.notify_all();
    }
    if (work.failure) std::rethrow_exception(work.failure);
}

void BackendService::CommitTogether(const std::vector<Work*>& batch) {
    try {
        database->Atomically([&] {
            for (Work* work : batch) {
                try {
                    // A savepoint of its own: a refusal undoes this work alone, and the rest of
                    // the batch goes on.
                    database->Atomically(work->action);
                } catch (...) {
                    work->failure = std::current_exception();
                }
            }
        });
    } catch (...) {
        for (Work* work : batch) {
            // The shared transaction failed, so even work that ran well is not on disk and must
            // report it. Work that failed earlier keeps its own reason.
            if (!work->failure) work->failure = std::current_exception();
        }
    }
}

}  // namespace mirelo
