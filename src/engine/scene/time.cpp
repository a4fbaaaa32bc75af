/*
 * Advances both clocks by one fixed frame and counts the holds that stop game time.
 */
#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>

namespace mirelo {

Microseconds ToMicroseconds(double seconds) {
    // The cap yields 1e17, which leaves room in 64 bits for adding the current time.
    return seconds > 0 ? std::llround(std::min(seconds, 1e11) * 1e6) : 0;
}

void Time::Advance() {
    ++frame;
    gameStep = holds ? 0 : kFrameLength;
    game += gameStep;
    real += kFrameLength;
}

void TimeHold::Set(bool on) {
    if (on == isOn) return;
    isOn = on;
    Time::Instance().holds += on ? 1 : -1;
}

}  // namespace mirelo
