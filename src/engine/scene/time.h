// The engine's clock: fixed frames, counted in whole microseconds, in game time (scaled) and in real time.
#pragma once

#include <cstdint>

#include "engine/base/service.h"

namespace mirelo {

using Microseconds = std::int64_t;

inline constexpr int kFramesPerSecond = 50;
inline constexpr Microseconds kFrameLength = 1'000'000 / kFramesPerSecond;

// Rounds to the nearest; a negative time or no number is 0 and an endless one is very long.
Microseconds ToMicroseconds(double seconds);

enum class Clock { Game, Real };

class Time : public Service<Time> {
public:
    static std::int64_t FrameCount() { return Instance().frame; }
    static Microseconds Now(Clock clock) { return clock == Clock::Game ? Instance().game : Instance().real; }
    static Microseconds Step(Clock clock) { return clock == Clock::Game ? Instance().gameStep : kFrameLength; }
    static double SecondsSince(Microseconds moment, Clock clock) { return (Now(clock) - moment) / 1e6; }
    // The length of this frame in seconds.
    static float Delta(Clock clock = Clock::Game) { return Step(clock) / 1e6f; }
    // 0 while any TimeHold is on, otherwise 1.
    static float Scale() { return Instance().holds ? 0 : 1; }

    // How many pictures a second the window aims for; the game's speed does not depend on it.
    int targetFrameRate = kFramesPerSecond;

private:
    friend class Engine;
    friend class TimeHold;
    void Advance();

    std::int64_t frame = 0;
    Microseconds game = 0, real = 0, gameStep = kFrameLength;
    int holds = 0;
};

// Keeps the time scale at 0 while it is on. Each reason to pause has its own, so none ends another's pause.
class TimeHold {
public:
    TimeHold() = default;
    TimeHold(const TimeHold&) = delete;
    TimeHold& operator=(const TimeHold&) = delete;
    ~TimeHold() { Set(false); }

    void Set(bool on);
    bool IsOn() const { return isOn; }

private:
    bool isOn = false;
};

}  // namespace mirelo
