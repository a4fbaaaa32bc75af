// Ready-made players, to start a test or a picture deep in the game. Use one between login and start.
#pragma once

#include <string_view>

namespace mirelo {

// "taught": a new player, for whom the contents are still locked.
// "middle": stage 210, with every content open, some of everything and room to grow.
// "late": stage 1200, with every slot filled, 200 items and a full book.
// "last": stage 1700, the last, at rebirth grade 19, grown further still. All have had every tutorial.
void BecomePlayer(std::string_view name);

}  // namespace mirelo
