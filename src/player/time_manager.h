// The game's only clock. It is set once from the backend, then counts seconds of game time and applies the day change.
#pragma once

#include <sigc++/signal.h>

#include "core/scene_singleton.h"
#include "player/utc_time.h"

namespace mirelo {

class TimeManager : public SceneSingleton<TimeManager> {
public:
    UtcTime curUtcTime{};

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
};

}  // namespace mirelo
