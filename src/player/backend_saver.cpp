#include "player/backend_saver.h"

#include <spdlog/spdlog.h>

#include "platform/backend_client.h"
#include "platform/device.h"
#include "platform/local_store.h"
#include "player/saved_state.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

constexpr double kStepSeconds = 0.5;
// The "LastLogOutTime" that the latest unlink sent.
constexpr char kUnlinkStampKey[] = "UnlinkStamp";

std::deque<const Property*> SentProperties() {
    std::deque<const Property*> sent;
    for (const Property& property : Property::All()) {
        if (property.IsSent()) sent.push_back(&property);
    }
    return sent;
}

}  // namespace

void BackendSaver::Queue(Kind kind) {
    if (unlinked) return;
    // Until the backend has all of it, the state here must still count as this device's.
    if (kind == Kind::Unlink) UserDataManager::Instance().SetDeviceIdLocal(Device::Instance().Id());
    // A save that has not begun will find the newer differences too.
    if (kind == Kind::Difference && waiting.size() > 1 && waiting.back() == kind) return;
    waiting.push_back(kind);
    if (waiting.size() == 1) StartSequence(RunQueue());
}

Sequence BackendSaver::RunQueue() {
    while (!waiting.empty() && !unlinked) {
        const Kind kind = waiting.front();
        failed = false;
        Sequence save = kind == Kind::Difference ? SaveDifferences() : kind == Kind::Unlink ? Unlink() : SaveAll(kind);
        co_await save;
        waiting.pop_front();
    }
    waiting.clear();
}

Sequence BackendSaver::SaveDifferences() {
    saveList.clear();
    const auto compare = [this](const Reply<DataEntries>& record) {
        --unanswered;
        if (!record) return spdlog::error(record.error.report);
        saveList = SentProperties();
        std::erase_if(saveList, [&](const Property* property) {
            const auto entry = record->find(std::string(property->name));
            return entry != record->end() && entry->second == UserDataManager::Instance().Text(*property);
        });
    };
    ++unanswered;
    BackendClient::Instance().GetPlayerData(sigc::track_obj(compare, *this));
    co_await WaitForReplies();

    while (!saveList.empty()) {
        Send(TakeEntries());
        // In game time, unless another save is waiting: its overlay may be what keeps game time still.
        const Microseconds game = Time::Now(Clock::Game), real = Time::Now(Clock::Real);
        const WaitUntil stepOver([this, game, real] {
            return Time::SecondsSince(game, Clock::Game) >= kStepSeconds ||
                   (waiting.size() > 1 && Time::SecondsSince(real, Clock::Real) >= kStepSeconds);
        });
        co_await stepOver;
    }
    co_await WaitForReplies();
}

Sequence BackendSaver::SaveAll(Kind kind) {
    saveList = SentProperties();
    while (!saveList.empty()) {
        Send(TakeEntries());
        co_await WaitRealSeconds(kStepSeconds);
    }
    co_await WaitForReplies();
    if (kind == Kind::Forced) (failed ? forcedSaveFailed : forcedSaveSucceeded).emit();
}

// The device is released by the last request, which leaves only when the backend has everything else.
Sequence BackendSaver::Unlink() {
    saveList = SentProperties();
    std::erase(saveList, Property::Find(kDeviceKey));
    const std::string sentLogOutTime = UserDataManager::Instance().LastLogOutTime();  // it is in the first request
    while (saveList.size() >= kMaxEntriesPerUpdate) {
        Send(TakeEntries());
        co_await WaitRealSeconds(kStepSeconds);
    }
    co_await WaitForReplies();

    if (!failed) {
        LocalStore::Instance().SetString(kUnlinkStampKey, sentLogOutTime);
        LocalStore::Instance().Flush();
        co_await WaitNextFrame();  // the note is on disk before the request leaves
        DataEntries last = TakeEntries();
        last[kDeviceKey] = kNoDevice;
        Send(last);
        co_await WaitForReplies();
        // It may be only the answer that was lost.
        if (failed) Queue(Kind::Difference);
    }
    if (failed) {
        unlinkFailed.emit();
        co_return;
    }
    unlinked = true;
    LocalStore::Instance().DeleteAll();
    Engine::Instance().RequestQuit();
}

bool BackendSaver::IsFromUnfinishedUnlink(const DataEntries& record) {
    const auto stamp = record.find("LastLogOutTime");
    return stamp != record.end() && stamp->second == LocalStore::Instance().GetString(kUnlinkStampKey, "");
}

// Whatever the closing game wrote after the unlink goes too.
void BackendSaver::OnDestroy() {
    if (unlinked) LocalStore::Instance().DeleteAll();
}

Sequence BackendSaver::WaitForReplies() {
    while (unanswered > 0) co_await WaitNextFrame();
}

DataEntries BackendSaver::TakeEntries() {
    DataEntries entries;
    for (; !saveList.empty() && entries.size() < kMaxEntriesPerUpdate; saveList.pop_front()) {
        const std::string_view key = saveList.front()->name;
        entries.emplace(key, UserDataManager::Instance().SetUserDataToServerData(key));
    }
    return entries;
}

void BackendSaver::Send(const DataEntries& entries) {
    const auto answered = [this](const Reply<>& reply) {
        --unanswered;
        if (reply) return spdlog::debug("Saved!");
        failed = true;
        spdlog::error(reply.error.report);
    };
    ++unanswered;
    BackendClient::Instance().UpdatePlayerData(entries, sigc::track_obj(answered, *this));
}

}  // namespace mirelo
