#include "engine/scene/component.h"

#include "engine/scene/engine.h"
#include "engine/scene/scheduler.h"

namespace mirelo {

void Component::SetEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    SyncWithNode();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    SequenceHandle handle;
    RestartSequence(handle, std::move(sequence));
    return handle;
}

// The handle is set before the first step, which may well stop or restart the sequence through it.
void Component::RestartSequence(SequenceHandle& handle, Sequence sequence) {
    handle.Stop();
    if (!owner->IsLive()) return;
    handle = Scheduler::Instance().Add(std::move(sequence), sequences);
    Scheduler::Instance().Run(handle);
}

void Component::StopAllSequences() {
    while (!sequences.empty()) SequenceHandle(sequences.back()).Stop();
}

// Any callback may switch the node on or off again, so every step looks at the state as it is now.
void Component::SyncWithNode() {
    if (owner->IsLive() && !awoken) {
        awoken = true;
        Awake();
    }
    const bool shouldRun = owner->IsLive() && enabled;
    if (shouldRun == running) return;
    running = shouldRun;
    if (running) {
        Engine::Instance().Enlist(*this);
        OnEnable();
    } else {
        Engine::Instance().Delist(*this);
        OnDisable();
    }
}

}  // namespace mirelo
