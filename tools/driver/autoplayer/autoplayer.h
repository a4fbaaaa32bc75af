// A sensible player who only presses buttons. He watches advertisements and buys no priced product.
#pragma once

#include <functional>
#include <vector>

#include "driver/autoplayer/diary.h"
#include "driver/autoplayer/hands.h"

namespace mirelo {

// For one launch of the game, whose main scene has started.
class Autoplayer {
public:
    explicit Autoplayer(Driver& driver);

    // He finishes what he has begun, so it may take a little longer. It ends in the lobby.
    void Play(double seconds);

    autoplay::Diary diary;

private:
    struct Habit {
        const char* name;
        double everySeconds;
        std::function<void(autoplay::Hands&)> run;
        double dueAt = 0;
    };

    void Follow(Habit& habit);
    void Settle();

    autoplay::Hands hands;
    std::vector<Habit> habits;
};

}  // namespace mirelo
