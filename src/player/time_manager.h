// The game's only clock. It is set once from the backend and then runs in real time, also while the game's time is
// held. Its timer counts play time in seconds of game time, and it applies the day change.
#pragma once

#include <sigc++/signal.h>

#include "core/scene_singleton.h"
#include "player/utc_time.h"

namespace mirelo {

class TimeManager : public SceneSingleton<TimeManager> {
public:
    // The zero moment until the backend has answered; then the answer's time plus the real time since.
    UtcTime curUtcTime() const;

    bool IsClockSet() const { return timer.IsRunning(); }
    // The main scene calls this each time that it starts.
    void MainInit();

    sigc::signal<void()> timeRequestFailed;                   // it is asked again after a pause
    sigc::signal<void(int secondsToReward)> playTimeCounted;  // each second in the main scene
    sigc::signal<void()> dayChanged;                          // the daily missions are to be renewed
    sigc::signal<void(int mission)> missionCounted;

    void Awake() override;

private:
    void RequestServerTime(double pauseIfFailed);
    Sequence RequestAgain(double pause);
    Sequence RunTimer();
    void ChangeDay();
    void StampLogOut() const;

    SequenceHandle timer;
    UtcTime answeredTime{};
    std::chrono::microseconds answeredAt{};
};

}  // namespace mirelo
