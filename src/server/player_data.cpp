#include "server/player_data.h"

#include <fmt/format.h>

namespace mirelo::player_data {
namespace {
constexpr int kMaxEntriesPerPlayer = 128;
}

DataEntries Read(Database& database, PlayerKey player) {
    return database.Query("SELECT key, value FROM player_data WHERE player = ?", player).ToEntries();
}

void WriteJson(Database& database, PlayerKey player, std::string& out) {
    Rows rows = database.Query("SELECT json_group_object(key, value) FROM player_data WHERE player = ?", player);
    rows.Next();
    out.append(rows.View(0));
}

void Update(Database& database, PlayerKey player, const DataEntries& entries) {
    if (entries.empty() || entries.size() > kMaxEntriesPerUpdate) {
        throw Refusal(BackendCode::Malformed, fmt::format("an update has 1 to {} entries", kMaxEntriesPerUpdate));
    }
    for (const auto& [key, value] : entries) {
        if (value.size() > kMaxEntryBytes) throw Refusal(BackendCode::TooLarge, fmt::format("{} is too large", key));
        database.Execute("INSERT INTO player_data VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value",
                         player, key, value);
    }
    // The bytes are as many as the entries take in an answer, where a sign may become six. Quoting every entry is the
    // greater part of a write, so it is done only when six times the bytes as they stand could pass the bound.
    Rows held = database.Query(
        "SELECT count(*), 6 * sum(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB)) + 2) FROM player_data "
        "WHERE player = ?",
        player);
    held.Next();
    if (held.Integer(0) > kMaxEntriesPerPlayer) {
        throw Refusal(BackendCode::TooLarge, fmt::format("a player has at most {} entries", kMaxEntriesPerPlayer));
    }
    if (held.Integer(1) <= static_cast<int64_t>(kMaxPlayerDataBytes)) return;
    Rows quoted = database.Query(
        "SELECT sum(length(CAST(json_quote(key) AS BLOB)) + length(CAST(json_quote(value) AS BLOB)) + 2) "
        "FROM player_data WHERE player = ?",
        player);
    quoted.Next();
    if (quoted.Integer(0) > static_cast<int64_t>(kMaxPlayerDataBytes)) {
        throw Refusal(BackendCode::TooLarge,
                      fmt::format("a player's saved data takes at most {} MiB", kMaxPlayerDataBytes >> 20));
    }
}

}  // namespace mirelo::player_data
