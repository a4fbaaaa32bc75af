// Uploads the player's state, one save after another. Start a save with UserDataManager::SaveToServerData.
#pragma once

#include <deque>

#include <sigc++/signal.h>

#include "core/scene_singleton.h"
#include "server/protocol.h"

namespace mirelo {

struct Property;

class BackendSaver : public SceneSingleton<BackendSaver> {
public:
    enum class Kind { Difference, Full, Forced, Unlink };

    void Queue(Kind kind);
    bool IsIdle() const { return waiting.empty(); }

    // Whether a record without a device is what an unlink from here left behind, which then never finished.
    static bool IsFromUnfinishedUnlink(const DataEntries& record);

    // The end of a save that the player waits for behind the server-wait overlay.
    sigc::signal<void()> forcedSaveSucceeded, forcedSaveFailed, unlinkFailed;

    void OnDestroy() override;

private:
    Sequence RunQueue();
    Sequence SaveDifferences();
    Sequence SaveAll(Kind kind);
    Sequence Unlink();
    Sequence WaitForReplies();
    DataEntries TakeEntries();
    void Send(const DataEntries& entries);

    std::deque<Kind> waiting;  // the first is running
    std::deque<const Property*> saveList;
    int unanswered = 0;
    bool failed = false;
    bool unlinked = false;
};

}  // namespace mirelo
