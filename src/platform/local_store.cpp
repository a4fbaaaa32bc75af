/*
 * Keeps the values in memory and writes the changed ones through the store file in one
 * transaction. Setters go through Change, which lists a changed entry once; Flush only marks that
 * the list is due, and Commit then calls WriteChanges. The list and its flags are cleared only
 * after the transaction succeeds, so a failed one loses nothing. Damage is recorded as an ordinary
 * entry and takes the same path.
 */
#include "platform/local_store.h"

#include <utility>

#include <spdlog/spdlog.h>

#include "platform/store_file.h"

namespace mirelo {
namespace {

// Stored like any value, so that a game closed before the repair still knows of the damage.
constexpr std::string_view kDamagedKey = "StoreDamaged";

}  // namespace

LocalStore::LocalStore(const std::filesystem::path& profileDirectory)
    : file(std::make_unique<StoreFile>(profileDirectory)) {
    if (auto rows = file->Load()) {
        for (auto& [key, value] : *rows) entries[key].value = std::move(value);
        return;
    }
    // Nothing could be loaded: the store starts empty, and the mark is written at once instead of
    // waiting for a commit.
    SetBool(kDamagedKey, true);
    WriteChanges();
}

LocalStore::~LocalStore() {
    writeFailed.clear();  // nobody is left to tell
    Commit();
}

template <class T>
T LocalStore::Get(std::string_view key, T fallback) {
    const auto found = entries.find(key);
    if (found == entries.end()) return fallback;
    // The maker is kept, so a later read or the commit runs it again and sees what has changed
    // since.
    if (found->second.make) found->second.value = found->second.make();
    if (const T* value = std::get_if<T>(&found->second.value)) return *value;
    ReportDamage(key);
    return fallback;
}

int LocalStore::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

double LocalStore::GetDouble(std::string_view key, double fallback) {
    return Get(key, fallback);
}

bool LocalStore::GetBool(std::string_view key, bool fallback) {
    return GetInt(key, fallback) != 0;
}

std::string LocalStore::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

LocalStore::Entry& LocalStore::Change(std::string_view key) {
    auto found = entries.find(key);
    if (found == entries.end()) found = entries.emplace(key, Entry{}).first;
    // Setting one key three times before a commit lists it once. The pointers stay valid when the
    // map grows, since rehashing does not move its elements.
    if (!std::exchange(found->second.changed, true)) changes.push_back(&*found);
    return found->second;
}

void LocalStore::Set(std::string_view key, Value value) {
    Entry& entry = Change(key);
    entry.value = std::move(value);
    entry.make = nullptr;
}

void LocalStore::SetLazyString(std::string_view key, std::function<std::string()> make) {
    Change(key).make = std::move(make);
}

void LocalStore::ResolveLazyStrings() {
    for (auto* change : changes) {
        Entry& entry = change->second;
        if (entry.make) entry.value = std::exchange(entry.make, nullptr)();
    }
}

void LocalStore::DeleteAll() {
    // The list points into the entries, so it goes first.
    changes.clear();
    entries.clear();
    wiped = true;
    Flush();
}

void LocalStore::WriteChanges() {
    // A failure that ends the game may have come between a price and what it bought: that frame is dropped.
    if (std::uncaught_exceptions() > 0) return;
    ResolveLazyStrings();
    try {
        file->Transact([this] {
            // Wiping comes first in the transaction, so values set after DeleteAll survive it.
            if (wiped) file->DeleteAll();
            for (const auto* change : changes) file->Put(change->first, change->second.value);
        });
    } catch (const std::exception& error) {
        // The constructor gets here without a flush; setting the flag makes the next Commit try
        // again. Only the first failure of a run is logged and signalled.
        Flush();
        if (std::exchange(writeFailing, true)) return;
        spdlog::error("The game could not be saved: {}", error.what());
        writeFailed.emit();
        return;
    }
    for (auto* change : changes) change->second.changed = false;
    changes.clear();
    flushed = wiped = writeFailing = false;
}

bool LocalStore::Damaged() const {
    const auto found = entries.find(kDamagedKey);
    // Anything but the integer 0 counts as damage, even a mark that is itself unreadable.
    return found != entries.end() && found->second.value != Value(0);
}

void LocalStore::ReportDamage(std::string_view key) {
    spdlog::error("The saved value of {} cannot be read", key);
    // Further damage makes no second copy until the mark is cleared.
    if (Damaged()) return;
    file->KeepCopy();
    SetBool(kDamagedKey, true);
    Flush();
}

void LocalStore::ClearDamage() {
    if (!Damaged()) return;
    SetBool(kDamagedKey, false);
    Flush();
}

}  // namespace mirelo
