/*
 * Opening a file creates the schema or upgrades it, step by step, in one transaction. Atomically
 * then carries all writing: its outermost call is a real transaction, and calls inside it are
 * savepoints that can be undone alone. The depth counter that tells them apart has no lock, so
 * only one thread at a time may use a Database.
 */
#include "server/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

namespace mirelo {
namespace {

constexpr int kBusyMilliseconds = 5000;  // An operator's command may hold the file for a moment.
// A new file is built from kSchema alone and an old one through kUpgrades, so a change to the
// tables goes into both, and this number rises by one.
constexpr int kSchemaVersion = 2;

// The triggers keep score_counts in step on insert and delete only. A changed score therefore has
// to be deleted and inserted again; an UPDATE would leave the old value counted. Many players may
// be without a name, since UNIQUE lets NULL repeat.
constexpr char kSchema[] = R"sql(
CREATE TABLE players (
    key INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, name TEXT UNIQUE COLLATE NOCASE, language TEXT,
    banned INTEGER NOT NULL DEFAULT 0);
CREATE TABLE logins (
    kind INTEGER, id TEXT, secret_digest TEXT NOT NULL, player INTEGER NOT NULL,
    PRIMARY KEY (kind, id), UNIQUE (player, kind)) WITHOUT ROWID;
-- The kind of login that made a session; none for those of the first version, which said nothing of it.
CREATE TABLE sessions (
    serial INTEGER PRIMARY KEY, token_digest TEXT NOT NULL UNIQUE, player INTEGER NOT NULL, kind INTEGER);
CREATE INDEX sessions_of_player ON sessions (player);
CREATE TABLE player_data (player INTEGER, key TEXT, value TEXT NOT NULL, PRIMARY KEY (player, key)) WITHOUT ROWID;

-- The serial breaks ties: whoever reached a value first stands higher.
CREATE TABLE scores (
    serial INTEGER PRIMARY KEY, statistic TEXT NOT NULL, player INTEGER NOT NULL, value INTEGER NOT NULL,
    UNIQUE (player, statistic));
CREATE INDEX scores_by_rank ON scores (statistic, value DESC);
-- How many players hold each value, so that a rank is a short sum and not a walk past everyone who is better.
CREATE TABLE score_counts (
    statistic TEXT, value INTEGER, players INTEGER NOT NULL, PRIMARY KEY (statistic, value)) WITHOUT ROWID;
CREATE TRIGGER score_added AFTER INSERT ON scores BEGIN
    INSERT INTO score_counts VALUES (new.statistic, new.value, 1) ON CONFLICT DO UPDATE SET players = players + 1;
END;
CREATE TRIGGER score_removed AFTER DELETE ON scores BEGIN
    UPDATE score_counts SET players = players - 1 WHERE statistic = old.statistic AND value = old.value;
    DELETE FROM score_counts WHERE statistic = old.statistic AND value = old.value AND players = 0;
END;

CREATE TABLE news (id INTEGER PRIMARY KEY, title TEXT NOT NULL, body TEXT NOT NULL, time INTEGER NOT NULL);
CREATE TABLE title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
-- Every version may play, and none is under test.
INSERT INTO title_data VALUES ('Version', '0'), ('TestVersionaOS', '0'), ('TestVersioniOS', '0');
)sql";

// From each version to the next.
constexpr const char* kUpgrades[] = {
    "ALTER TABLE sessions ADD COLUMN kind INTEGER;",
};
static_assert(std::size(kUpgrades) == kSchemaVersion - 1);

// It holds whole saves. SQLite gives its log the permissions of the database, so a new file is made here first.
std::string CreatedForOwnerOnly(const std::filesystem::path& file) {
    // O_EXCL makes this fail on a file that exists, which is then left as it is. Other failures
    // show when SQLite opens the file.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) close(descriptor);
    return file.string();
}

}  // namespace

DataEntries Rows::ToEntries() {
    DataEntries entries;
    while (Next()) entries.emplace(Text(0), Text(1));
    return entries;
}

// The try covers the member initialisers too, so a failure to open the connection also gets the
// file's name in its message.
Database::Database(const std::filesystem::path& file) try
    : connection(CreatedForOwnerOnly(file), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds) {
    // SQLite does not change the journal mode inside a transaction, so this comes before
    // Atomically. In WAL mode, only FULL syncs the log at each commit, on which the promise of
    // Atomically rests.
    connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY");
    Atomically([this] {
        const int64_t version = Number("PRAGMA user_version");
        if (version > kSchemaVersion) throw std::runtime_error("it was written by a newer version");
        if (version == 0) connection.exec(fmt::format("{} PRAGMA user_version = {}", kSchema, kSchemaVersion));
        // A version of 0 is a new file, just built whole, so the loop is skipped. From version 1,
        // kUpgrades[0] runs and 2 is written. The number changes in the same transaction as the
        // tables, so a failed upgrade leaves both as they were.
        for (int64_t from = version == 0 ? kSchemaVersion : version; from < kSchemaVersion; ++from) {
            connection.exec(fmt::format("{} PRAGMA user_version = {}", kUpgrades[from - 1], from + 1));
        }
    });
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("cannot open the backend's database {}: {}", file.string(), error.what()));
}

void Database::Atomically(const std::function<void()>& work) {
    const bool nested = depth > 0;
    // SQLite itself rolls everything back on some faults, such as a full disk; nothing may be written after that.
    if (nested && !InTransaction()) throw std::runtime_error("the transaction was rolled back");
    // IMMEDIATE takes the write lock at the start, so any waiting for another process happens
    // before the work runs. If this throws, depth has not been raised yet.
    Execute(nested ? "SAVEPOINT work" : "BEGIN IMMEDIATE");
    ++depth;
    try {
        work();
        Execute(nested ? "RELEASE work" : "COMMIT");
    } catch (...) {
        --depth;
        // When SQLite has rolled back by itself, another ROLLBACK would fail and hide the first
        // error. ROLLBACK TO undoes the changes but leaves the savepoint open, hence the RELEASE.
        if (InTransaction()) connection.exec(nested ? "ROLLBACK TO work; RELEASE work" : "ROLLBACK");
        throw;
    }
    --depth;
}

bool Database::InTransaction() const {
    return !sqlite3_get_autocommit(connection.getHandle());
}

}  // namespace mirelo
