// Makes a loaded state safe to play, giving up as little of it as possible. A sound state is left as it is.
#pragma once

namespace mirelo {

struct DataTables;
struct PlayerState;

// Drops the records that name no row, brings levels and stages back within their tables, and balances and counts up
// to zero.
void FitToTables(PlayerState& state, const DataTables& tables);

// An upload that was cut short can leave an equip list newer or older than its inventory.
void DropDanglingEquipment(PlayerState& state);

}  // namespace mirelo
