#include "platform/store_file.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include "engine/base/files.h"

namespace mirelo {
namespace {

namespace fs = std::filesystem;

// A commit is one append to the log, with no lock to take and no wait for the disk; small pages keep it short. No page
// goes to the log before its commit does, so a commit's frames are written once and in order (see LogLosesFrames).
constexpr const char* kSetUp = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA page_size = 1024;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA cache_spill = OFF;
    PRAGMA wal_autocheckpoint = 4000;
    CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value);
)";
constexpr const char* kFileSuffixes[] = {"", "-wal"};
// Enough to look into a fault that comes back, and too few to fill the disk however often it does.
constexpr int kKeptDamagedCopies = 3;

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

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t i = at; i < at + 4; ++i) word = word << 8 | static_cast<unsigned char>(bytes[i]);
    return word;
}

// SQLite drops every frame of its log from the first one that fails its checksum, without a word. Behind that frame
// may lie the rest of a commit that a kill cut short, and even after a later, shorter commit written over its start:
// none of that was committed. A commit's last frame behind the first bad one is what was committed and would be lost:
// the file is damaged. So is all of it when the header is damaged. A frame's header is written before its page, so a
// kill between the two leaves a header that marks a commit in front of older bytes; that frame counts only when it
// was written whole, which its checksum shows: behind the first bad frame the running sum is lost, but each frame's
// sum is where the next one's starts, and the first bad frame's own sum is also what its bytes give.
bool LogLosesFrames(const fs::path& log) {
    constexpr std::size_t kHeader = 32, kFrameHeader = 24;
    std::error_code error;
    if (fs::file_size(log, error) <= kHeader || error) return false;
    const std::string bytes = ReadFile(log);
    const std::uint32_t magic = BigEndian(bytes, 0), pageSize = BigEndian(bytes, 8);
    const bool bigEndianSums = magic == 0x377f0683;
    std::uint32_t sum[2] = {0, 0};
    const auto add = [&](std::size_t from, std::size_t size) {
        for (std::size_t i = from; i < from + size; i += 8) {
            std::uint32_t words[2];
            for (int n = 0; n < 2; ++n) {
                std::memcpy(&words[n], &bytes[i + 4 * n], 4);
                if (bigEndianSums) words[n] = BigEndian(bytes, i + 4 * n);
            }
            sum[0] += words[0] + sum[1];
            sum[1] += words[1] + sum[0];
        }
    };
    const auto sumIs = [&](std::size_t at) {
        return BigEndian(bytes, at) == sum[0] && BigEndian(bytes, at + 4) == sum[1];
    };
    add(0, 24);
    const bool pageSizeFits = pageSize >= 512 && pageSize <= 65536 && std::has_single_bit(pageSize);
    if ((magic & ~1u) != 0x377f0682 || !pageSizeFits || !sumIs(24)) return true;

    const std::string salts = bytes.substr(16, 8);
    const std::size_t frameSize = kFrameHeader + pageSize;
    const auto addFrame = [&](std::size_t frame) {
        add(frame, 8);
        add(frame + kFrameHeader, pageSize);
    };
    std::size_t frame = kHeader;
    for (; frame + frameSize <= bytes.size(); frame += frameSize) {
        addFrame(frame);
        if (bytes.compare(frame + 8, 8, salts) != 0 || !sumIs(frame + 16)) break;
    }
    const std::size_t firstBad = frame;
    const std::uint32_t firstBadSum[2] = {sum[0], sum[1]};
    const auto follows = [&](std::size_t at, const std::uint32_t(&from)[2]) {
        sum[0] = from[0];
        sum[1] = from[1];
        addFrame(at);
        return sumIs(at + 16);
    };
    for (std::size_t before = frame; before + 2 * frameSize <= bytes.size(); before += frameSize) {
        frame = before + frameSize;
        if (BigEndian(bytes, frame + 4) == 0 || bytes.compare(frame + 8, 8, salts) != 0) continue;
        const std::uint32_t stored[2] = {BigEndian(bytes, before + 16), BigEndian(bytes, before + 20)};
        if (follows(frame, stored) || (before == firstBad && follows(frame, firstBadSum))) return true;
    }
    return false;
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
        if (LogLosesFrames(WithSuffix(path, "-wal"))) throw SQLite::Exception("the log is damaged", SQLITE_CORRUPT);
        connection.emplace(path);
        return ReadRows();
    } catch (const SQLite::Exception& error) {
        if (!MeansDamage(error))
            throw std::runtime_error(fmt::format("cannot open {}: {}", path.string(), error.what()));
        spdlog::error("The saved game cannot be read: {}", error.what());
    }
    connection.reset();
    const fs::path aside = AsidePath(NewestAside() + 1);
    for (const char* suffix : kFileSuffixes) {
        if (fs::exists(WithSuffix(path, suffix))) fs::rename(WithSuffix(path, suffix), WithSuffix(aside, suffix));
    }
    RemoveOldAsides();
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

fs::path StoreFile::AsidePath(int number) const {
    return path.parent_path() / fmt::format("player-damaged-{}.db", number);
}

// The copies are numbered from 1 in the order they were made; the oldest are removed, so the numbers go on rising.
int StoreFile::NewestAside() const {
    int newest = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
        int number = 0;
        const std::string name = entry.path().filename().string();
        const int read = std::sscanf(name.c_str(), "player-damaged-%d.db", &number);
        if (read == 1 && name == AsidePath(number).filename().string()) newest = std::max(newest, number);
    }
    return newest;
}

void StoreFile::RemoveOldAsides() const {
    for (int number = NewestAside() - kKeptDamagedCopies; number > 0; --number) {
        for (const char* suffix : kFileSuffixes) {
            std::error_code error;
            fs::remove(WithSuffix(AsidePath(number), suffix), error);
        }
    }
}

void StoreFile::KeepCopy() const {
    const fs::path aside = AsidePath(NewestAside() + 1);
    for (const char* suffix : kFileSuffixes) {
        std::error_code error;
        if (fs::exists(WithSuffix(path, suffix))) {
            fs::copy_file(WithSuffix(path, suffix), WithSuffix(aside, suffix), error);
        }
        if (error) spdlog::error("No copy of the damaged save could be kept: {}", error.message());
    }
    RemoveOldAsides();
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
