/*
 * Keeps one row per player and statistic, and ranks those rows by query. Post writes them; Top and
 * EntryOf read them. Both readers count places from 0, highest value first and ties by serial, so
 * their orderings must change together.
 */
#include "server/leaderboards.h"

#include <fmt/format.h>

namespace mirelo::leaderboards {
namespace {
constexpr int kMaxStatisticsPerPlayer = 16;
}

void Post(Database& database, PlayerKey player, const std::string& statistic, int64_t value) {
    // A stored 50 gives way to a 70. Against a 50 or 40 it stays, the insert conflicts and does
    // nothing, and the row keeps its serial.
    database.Execute("DELETE FROM scores WHERE player = ? AND statistic = ? AND value < ?", player, statistic, value);
    database.Execute("INSERT INTO scores (statistic, player, value) VALUES (?, ?, ?) ON CONFLICT DO NOTHING", statistic,
                     player, value);
    // Counted after the insert, so a player with 16 statistics can still better one; a 17th is
    // refused.
    if (database.Number("SELECT count(*) FROM scores WHERE player = ?", player) > kMaxStatisticsPerPlayer) {
        throw Refusal(BackendCode::TooLarge,
                      fmt::format("a player has at most {} statistics", kMaxStatisticsPerPlayer));
    }
}

std::vector<LeaderboardEntry> Top(Database& database, const std::string& statistic) {
    Rows rows = database.Query(
        "SELECT name, value FROM scores JOIN players ON key = player WHERE statistic = ? "
        "ORDER BY value DESC, serial LIMIT ?",
        statistic, kMaxLeaderboardEntries);
    std::vector<LeaderboardEntry> top;
    while (rows.Next()) top.push_back({static_cast<int>(top.size()), rows.Text(0), static_cast<int>(rows.Integer(1))});
    return top;
}

std::optional<LeaderboardEntry> EntryOf(Database& database, PlayerKey player, const std::string& statistic) {
    // For values 90, 70, 70, the later 70 has 1 above it and 1 earlier tie, so its place is 2. The
    // coalesce gives the leader 0 instead of null.
    Rows row = database.Query(
        "SELECT (SELECT coalesce(sum(players), 0) FROM score_counts WHERE statistic = ?2 AND value > own.value)"
        "     + (SELECT count(*) FROM scores WHERE statistic = ?2 AND value = own.value AND serial < own.serial),"
        "       name, value "
        "FROM scores AS own JOIN players ON key = player WHERE player = ?1 AND statistic = ?2",
        player, statistic);
    if (!row.Next()) return std::nullopt;
    return LeaderboardEntry{static_cast<int>(row.Integer(0)), row.Text(1), static_cast<int>(row.Integer(2))};
}

}  // namespace mirelo::leaderboards
