// The device's key-value store. Values live in memory; what a frame flushed reaches the disk as one transaction.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include <sigc++/signal.h>

#include "engine/base/service.h"

namespace mirelo {

class StoreFile;

class LocalStore : public Service<LocalStore> {
public:
    // Integer, double or text. A boolean is the integer 0 or 1, and `monostate` is a value that could not be read.
    using Value = std::variant<std::monostate, int, double, std::string>;

    // Creates the directory if need be. Throws one readable line when another game is using it or it cannot be written.
    explicit LocalStore(const std::filesystem::path& profileDirectory);
    ~LocalStore();  // commits

    // A missing key gives the fallback. So does a value of another type, which also counts as damage.
    int GetInt(std::string_view key, int fallback);
    double GetDouble(std::string_view key, double fallback);
    bool GetBool(std::string_view key, bool fallback);
    std::string GetString(std::string_view key, std::string_view fallback);
    bool Has(std::string_view key) const { return entries.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetDouble(std::string_view key, double value) { Set(key, value); }
    void SetBool(std::string_view key, bool value) { Set(key, value ? 1 : 0); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    // For a text that is costly to make: `make` runs when the text is needed, so once a frame however often it is set.
    // Call ResolveLazyStrings before anything that `make` reads goes away.
    void SetLazyString(std::string_view key, std::function<std::string()> make);
    void ResolveLazyStrings();

    void Flush() { flushed = true; }  // everything set so far goes into the next commit
    void DeleteAll();                 // flushes

    // The application calls this at the end of every frame. What cannot be written is tried again the next time.
    void Commit() {
        if (flushed) WriteChanges();
    }
    bool WriteFailing() const { return writeFailing; }
    sigc::signal<void()> writeFailed;  // once for each run of failed commits

    // True from the moment the file or a value is found unreadable, across restarts, until ClearDamage or DeleteAll.
    // The damaged file is kept in the profile; when it was unreadable as a whole, the store starts empty.
    bool Damaged() const;
    void ReportDamage(std::string_view key);  // for a reader that cannot make sense of a stored text
    void ClearDamage();

private:
    struct Entry {
        Value value;
        std::function<std::string()> make;
        bool changed = false;
    };
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Entries = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    template <class T>
    T Get(std::string_view key, T fallback);
    void Set(std::string_view key, Value value);
    Entry& Change(std::string_view key);
    void WriteChanges();

    std::unique_ptr<StoreFile> file;
    Entries entries;
    std::vector<Entries::value_type*> changes;
    bool flushed = false;
    bool wiped = false;
    bool writeFailing = false;
};

}  // namespace mirelo
