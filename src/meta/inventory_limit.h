// The limit on the items that the player can hold.
#pragma once

namespace mirelo {

// True, with a red toast, while the inventory is over the limit. A grant that starts within it may go beyond it.
bool RefusesMoreItems();

}  // namespace mirelo
