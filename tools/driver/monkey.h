// Plays at random: presses, drags, back keys and short waits. It never quits the game.
#pragma once

namespace mirelo {

class Driver;

void Monkey(Driver& driver, int steps);

}  // namespace mirelo
