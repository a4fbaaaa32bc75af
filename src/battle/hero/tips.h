// Which of the hero's tips can be followed yet.
#pragma once

#include <string_view>

namespace mirelo {

// A tip is only worth saying once the player can do what it advises: a tip about merging waits for the items, one about
// accuracy for the first thing that raises it. A tip that is not listed can always be said.
bool TipIsReachable(std::string_view textKey);

}  // namespace mirelo
