#include "platform/store_file.h"

#include <fstream>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace mirelo {
namespace {

namespace fs = std::filesystem;

// A commit is one append to the log, with no lock to take and no wait for the disk; small pages keep it short.
constexpr const char* kSetUp = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA page_size = 1024;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA wal_autocheckpoint = 4000;
    CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value);
)";
constexpr const char* kFileSuffixes[] = {"", "-wal"};

fs::path WithSuffix(fs::path file, const char* suffix) {
    return file += suffix;
}

SQLite::Database OpenDatabase(const fs::path& file) {
    // SQLite gives its log the permissions of the database, so these are settled first.
    std::ofstream(file, std::ios::app).close();
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
    database.exec(kSetUp);
    return database;
}

LocalStore::Value ReadValue(const SQLite::Column& column) {
    if (column.isInteger() && std::in_range<int>(column.getInt64())) return column.getInt();
    if (column.isFloat()) return column.getDouble();
    if (column.isText()) return column.getString();
    return {};
}

// A busy file or a full disk says nothing against what is saved.
bool MeansDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR ||
           error.getExtendedErrorCode() == SQLITE_IOERR_READ;
}

void Run(SQLite::Statement& statement) {
    statement.tryReset();
    statement.exec();
}

}  // namespace

StoreFile::Connection::Connection(const fs::path& file)
    : database(OpenDatabase(file)),
      begin(database, "BEGIN"),
      put(database, "INSERT INTO entries VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
      commit(database, "COMMIT") {}

StoreFile::StoreFile(const fs::path& profileDirectory) : lock(profileDirectory), path(profileDirectory / "player.db") {}

std::optional<StoreFile::Rows> StoreFile::Load() {
    try {
        connection.emplace(path);
        return ReadRows();
    } catch (const SQLite::Exception& error) {
        if (!MeansDamage(error))
            throw std::runtime_error(fmt::format("cannot open {}: {}", path.string(), error.what()));
        spdlog::error("The saved game cannot be read: {}", error.what());
    }
    connection.reset();
    const fs::path aside = UnusedAsidePath();
    for (const char* suffix : kFileSuffixes) {
        if (fs::exists(WithSuffix(path, suffix))) fs::rename(WithSuffix(path, suffix), WithSuffix(aside, suffix));
    }
    connection.emplace(path);
    return std::nullopt;
}

StoreFile::Rows StoreFile::ReadRows() {
    const std::string verdict = connection->database.execAndGet("PRAGMA integrity_check(1)").getString();
    if (verdict != "ok") throw SQLite::Exception(verdict, SQLITE_CORRUPT);
    Rows rows;
    SQLite::Statement select(connection->database, "SELECT key, value FROM entries");
    while (select.executeStep()) rows.emplace_back(select.getColumn(0).getString(), ReadValue(select.getColumn(1)));
    return rows;
}

fs::path StoreFile::UnusedAsidePath() const {
    for (int number = 1;; ++number) {
        fs::path aside = path.parent_path() / fmt::format("player-damaged-{}.db", number);
        if (!fs::exists(aside)) return aside;
    }
}

void StoreFile::KeepCopy() const {
    const fs::path aside = UnusedAsidePath();
    for (const char* suffix : kFileSuffixes) {
        std::error_code error;
        if (fs::exists(WithSuffix(path, suffix))) {
            fs::copy_file(WithSuffix(path, suffix), WithSuffix(aside, suffix), error);
        }
        if (error) spdlog::error("No copy of the damaged save could be kept: {}", error.message());
    }
}

void StoreFile::Transact(const std::function<void()>& writes) {
    try {
        Run(connection->begin);
        writes();
        Run(connection->commit);
    } catch (const SQLite::Exception&) {
        connection->database.tryExec("ROLLBACK");  // refused, harmlessly, when SQLite has already rolled back
        throw;
    }
}

void StoreFile::Put(const std::string& key, const LocalStore::Value& value) {
    SQLite::Statement& put = connection->put;
    put.tryReset();
    put.bind(1, key);
    std::visit(
        [&put]<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                put.bind(2);
            } else {
                put.bind(2, held);
            }
        },
        value);
    put.exec();
}

void StoreFile::DeleteAll() {
    connection->database.exec("DELETE FROM entries");
}

}  // namespace mirelo
