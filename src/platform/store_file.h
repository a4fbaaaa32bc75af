// The SQLite file behind the local store.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "platform/local_store.h"
#include "platform/profile_lock.h"

namespace mirelo {

class StoreFile {
public:
    using Rows = std::vector<std::pair<std::string, LocalStore::Value>>;

    explicit StoreFile(const std::filesystem::path& profileDirectory);

    // Opens the file. Gives nothing when it is unreadable: it is then moved aside, and an empty one takes its place.
    std::optional<Rows> Load();
    // Copies the file aside as it is. Of the files set aside, only the newest few are kept.
    void KeepCopy() const;

    // Runs `writes`, which calls Put and DeleteAll, whole or not at all. Throws when the disk refuses.
    void Transact(const std::function<void()>& writes);
    void Put(const std::string& key, const LocalStore::Value& value);
    void DeleteAll();

private:
    struct Connection {
        explicit Connection(const std::filesystem::path& file);

        SQLite::Database database;
        SQLite::Statement begin;
        SQLite::Statement put;
        SQLite::Statement commit;
    };

    Rows ReadRows();
    std::filesystem::path AsidePath(int number) const;
    int NewestAside() const;
    void RemoveOldAsides() const;

    ProfileLock lock;
    std::filesystem::path path;
    std::optional<Connection> connection;
};

}  // namespace mirelo
