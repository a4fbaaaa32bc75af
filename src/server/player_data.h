// Each player's saved game: texts under keys, which the server keeps without reading them.
#pragma once

#include "server/database.h"

namespace mirelo::player_data {

DataEntries Read(Database& database, PlayerKey player);
// The same as a JSON object, straight from the database, at the end of `out`.
void WriteJson(Database& database, PlayerKey player, std::string& out);
void Update(Database& database, PlayerKey player, const DataEntries& entries);

}  // namespace mirelo::player_data
