/*
 * Keeps started sequences as tasks in reusable slots and wakes them in passes. A wait inside a
 * sequence lands in Suspend, which queues a sleeper; Resume walks one queue and wakes what is due
 * through Execute, which frees the slot once the task has ended or was stopped. A handle pairs a
 * slot with a serial and both must match, so old handles and leftover sleepers of a reused slot
 * are ignored.
 */
#include "engine/scene/scheduler.h"

namespace mirelo {

bool SequenceHandle::IsRunning() const {
    return Scheduler::Instance().IsRunning(*this);
}

void SequenceHandle::Stop() const {
    Scheduler::Instance().Stop(*this);
}

void Wait::await_suspend(Sequence::Frame frame) const {
    Scheduler::Instance().Suspend(frame, *this, nullptr);
}

void WaitUntil::await_suspend(Sequence::Frame frame) const {
    Scheduler::Instance().Suspend(frame, WaitNextFrame(), &condition);
}

SequenceHandle Scheduler::Add(Sequence sequence, std::vector<SequenceHandle>& owned) {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(tasks.size()));
        tasks.emplace_back();
    }
    SequenceHandle handle;
    handle.slot = freeSlots.back();
    // Counts from 1, because 0 marks a free slot and a handle that names nothing.
    handle.serial = ++lastSerial;
    freeSlots.pop_back();

    // A sequence awaited by this one copies the handle, so Suspend finds the task from whichever
    // frame is waiting.
    sequence.frame.promise().task = handle;
    tasks[handle.slot] = {handle.serial, std::move(sequence), &owned};
    owned.push_back(handle);
    return handle;
}

void Scheduler::Run(SequenceHandle added) {
    Execute(added, tasks[added.slot].sequence.frame);
}

bool Scheduler::IsRunning(SequenceHandle handle) const {
    if (handle.serial == 0 || handle.slot >= tasks.size()) return false;
    const Task& task = tasks[handle.slot];
    return task.serial == handle.serial && !task.stopped;
}

void Scheduler::Stop(SequenceHandle handle) {
    if (!IsRunning(handle)) return;
    Task& task = tasks[handle.slot];
    task.stopped = true;
    std::erase(*task.owned, handle);
    // A running frame cannot be destroyed under itself; Execute releases it when control comes
    // back.
    if (!task.executing) Release(handle.slot);
}

// A wait of 0 begun in frame 10 is due at once, but its first frame is 11, so a later pass in
// frame 10 leaves it asleep.
void Scheduler::Suspend(Sequence::Frame frame, Wait wait, const std::function<bool()>* condition) {
    const bool endOfFrame = wait.kind == Wait::Kind::EndOfFrame;
    const Clock clock = wait.kind == Wait::Kind::GameTime ? Clock::Game : Clock::Real;
    (endOfFrame ? waitingForEndOfFrame : waiting)
        .push_back({frame.promise().task, frame, clock, Time::Now(clock) + wait.length,
                    Time::FrameCount() + (endOfFrame ? 0 : 1), condition});
}

void Scheduler::Resume(std::vector<Sleeper>& sleepers) {
    const std::int64_t frame = Time::FrameCount();
    const Microseconds realNow = Time::Now(Clock::Real);
    // While game time stands still no wait in it runs out, not even one of 0 seconds.
    const Microseconds gameNow = Time::Step(Clock::Game) > 0 ? Time::Now(Clock::Game) : -1;

    // Those that go back to sleep are appended behind `count` and are not looked at again in this pass.
    const size_t count = sleepers.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        // A copy, since waking a sequence may append to this vector and move its storage.
        const Sleeper sleeper = sleepers[i];
        if (!IsRunning(sleeper.task)) continue;
        sleepers[i].task = {};  // so that none is woken twice if an exception cuts this pass short
        const bool due = frame >= sleeper.firstFrame &&
                         sleeper.due <= (sleeper.clock == Clock::Game ? gameNow : realNow) &&
                         (!sleeper.condition || (*sleeper.condition)());
        if (!due) {
            sleepers[kept++] = sleeper;
        } else if (IsRunning(sleeper.task)) {
            Execute(sleeper.task, sleeper.frame);
        }
    }
    sleepers.erase(sleepers.begin() + kept, sleepers.begin() + count);
}

void Scheduler::Execute(SequenceHandle handle, std::coroutine_handle<> frame) {
    // Stays valid while the sequence starts others: a deque keeps its elements in place when it
    // grows at the end.
    Task& task = tasks[handle.slot];
    task.executing = true;
    try {
        frame.resume();
    } catch (...) {
        // `executing` is still set, so Stop leaves the slot alone and it is released once, below.
        Stop(handle);
        Release(handle.slot);
        throw;
    }
    task.executing = false;
    // The outermost frame is asked whether it is done, since the one just resumed may be a
    // sequence it awaits.
    if (task.stopped) {
        Release(handle.slot);
    } else if (task.sequence.frame.done()) {
        Stop(handle);
    }
}

void Scheduler::Release(std::uint32_t slot) {
    // The frame's locals die last, when the books are in order: their destructors may start or stop sequences.
    const Sequence ended = std::move(tasks[slot].sequence);
    tasks[slot].serial = 0;
    freeSlots.push_back(slot);
}

}  // namespace mirelo
