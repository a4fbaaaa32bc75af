// Plays at random: presses, drags, back keys and short waits. It never quits the game.
#pragma once

namespace mirelo {

class Driver;

void Monkey(Driver& driver, int steps);

// Whatever the presses left, the battle must be able to go on. This closes the open popups with the back key, sees
// the back key reach the game, and runs until the fight is seen to move: a monster falls, or a stage or a dungeon run
// begins or ends. Throws a line that names what holds it up.
void ExpectBattleGoesOn(Driver& driver);

}  // namespace mirelo
