// Watches every frame of a play, and writes down what the pacing is measured by.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <sigc++/trackable.h>

#include "engine/scene/time.h"

namespace mirelo::autoplay {

class Diary : public sigc::trackable {
public:
    // The kinds, and what their value is:
    //   "stage", "best"   the stage being played, and the best reached, whenever it changes
    //   "loss"            the stage whose boss has won
    //   "rebirth"         the grade after it
    //   "speed won", "raid lost" and so on   the hero's power at the entry, in percent of the recommended
    struct Entry {
        double seconds;
        std::string kind;
        int value;
    };

    Diary();

    double Seconds() const { return Time::SecondsSince(openedAt, Clock::Real); }
    void Note(std::string kind, int value) { entries.push_back({Seconds(), std::move(kind), value}); }
    int LossesInARow() const { return lossesInARow; }

    std::vector<Entry> entries;
    std::vector<std::string> mishaps;         // what a habit set out to do and could not
    std::array<double, 3> powerOfLastLoss{};  // by dungeon

private:
    void Watch();

    Microseconds openedAt = Time::Now(Clock::Real);
    int stage = 0, best, rebirths, lossesInARow = 0;
    bool isDefeated = false;
};

}  // namespace mirelo::autoplay
