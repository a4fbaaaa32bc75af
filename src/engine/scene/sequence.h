// Timed behaviour as a coroutine. A component starts one with StartSequence; inside it, `co_await` a wait from this
// file or another Sequence. Take arguments by value: the sequence outlives the call that started it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/scene/time.h"

namespace mirelo {

// Names a started sequence, and stays safe to use after that has ended.
class SequenceHandle {
public:
    bool IsRunning() const;
    // A sequence that is stopped from inside runs on to its next wait and ends there.
    void Stop() const;
    bool operator==(const SequenceHandle&) const = default;

private:
    friend class Scheduler;
    std::uint32_t slot = 0;
    std::uint64_t serial = 0;
};

class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
        };

        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        SequenceHandle task;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Sequence() {
        if (frame) frame.destroy();
    }

    // Awaiting a sequence runs it as a part of the one that awaits it.
    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        frame.promise().task = caller.promise().task;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Sequence(Frame frame) : frame(frame) {}
    Frame frame;
};

// Every wait gives control back, even one of 0 seconds or for a condition that already holds.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame };
    Kind kind = Kind::GameTime;
    Microseconds length = 0;

    bool await_ready() const { return false; }
    void await_suspend(Sequence::Frame frame) const;
    void await_resume() const {}
};

inline Wait WaitGameSeconds(double seconds) {
    return {Wait::Kind::GameTime, ToMicroseconds(seconds)};
}

inline Wait WaitRealSeconds(double seconds) {
    return {Wait::Kind::RealTime, ToMicroseconds(seconds)};
}

inline Wait WaitNextFrame() {
    return {Wait::Kind::RealTime, 0};
}

inline Wait WaitEndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

// Tested once a frame, whatever the time scale.
class WaitUntil : public std::suspend_always {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    void await_suspend(Sequence::Frame frame) const;

private:
    std::function<bool()> condition;
};

}  // namespace mirelo
