// Keeps the started sequences and resumes each when its wait is over.
#pragma once

#include <deque>
#include <vector>

#include "engine/base/service.h"
#include "engine/scene/sequence.h"

namespace mirelo {

class Scheduler : public Service<Scheduler> {
public:
    // Takes the sequence over, for Run to begin. While it lasts, its handle stands in `owned`.
    SequenceHandle Add(Sequence sequence, std::vector<SequenceHandle>& owned);
    void Run(SequenceHandle added);  // up to its first wait
    void Stop(SequenceHandle handle);
    bool IsRunning(SequenceHandle handle) const;

    void Suspend(Sequence::Frame frame, Wait wait, const std::function<bool()>* condition);
    void ResumeDue() { Resume(waiting); }
    void ResumeEndOfFrame() { Resume(waitingForEndOfFrame); }

private:
    struct Task {
        std::uint64_t serial = 0;  // 0 while the slot is free
        Sequence sequence;
        std::vector<SequenceHandle>* owned = nullptr;
        bool executing = false;
        bool stopped = false;
    };
    struct Sleeper {
        SequenceHandle task;
        std::coroutine_handle<> frame;
        Clock clock;
        Microseconds due;
        std::int64_t firstFrame;
        const std::function<bool()>* condition;  // lives in the suspended frame
    };

    void Resume(std::vector<Sleeper>& sleepers);
    void Execute(SequenceHandle handle, std::coroutine_handle<> frame);
    void Release(std::uint32_t slot);

    std::deque<Task> tasks;
    std::vector<std::uint32_t> freeSlots;
    std::vector<Sleeper> waiting, waitingForEndOfFrame;  // in the order in which they began to wait
    std::uint64_t lastSerial = 0;
};

}  // namespace mirelo
