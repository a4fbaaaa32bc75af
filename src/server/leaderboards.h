// Statistics, each of which keeps a player's best value, and the rankings made from them.
#pragma once

#include <optional>
#include <vector>

#include "server/database.h"

namespace mirelo::leaderboards {

void Post(Database& database, PlayerKey player, const std::string& statistic, int64_t value);
std::vector<LeaderboardEntry> Top(Database& database, const std::string& statistic);
std::optional<LeaderboardEntry> EntryOf(Database& database, PlayerKey player, const std::string& statistic);

}  // namespace mirelo::leaderboards
