// Each player's saved game: texts under keys, which the server keeps without reading them.
#pragma once

#include "server/database.h"

namespace mirelo::player_data {

DataEntries Read(Database& database, PlayerKey player);
void Update(Database& database, PlayerKey player, const DataEntries& entries);

}  // namespace mirelo::player_data
