// Loads each input as a player's record, both as the backend's copy and as the local store's, with the game's tables.
// An input is lines of "Name=text", the texts of the player's properties. Whatever the input, the state that loading
// makes is sound: written out and loaded again, it is complete, undamaged and the same.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <spdlog/spdlog.h>

#include "data/data_table_manager.h"
#include "engine/scene/engine.h"
#include "platform/local_store.h"
#include "player/property.h"
#include "player/saved_state.h"
#include "support/temp_directory.h"

namespace {

using namespace mirelo;

constexpr UtcTime kNow = std::chrono::sys_days(std::chrono::year(2026) / 3 / 9) + std::chrono::minutes(425);

struct Game {
    Game() : store(profile.path()) {
        spdlog::set_level(spdlog::level::off);  // Every damaged value is logged, which would be most of the work.
        DataTableManager::Instance();
    }

    TempDirectory profile;
    Engine engine;
    LocalStore store;
};

DataEntries Parse(std::string_view input) {
    DataEntries entries;
    while (!input.empty()) {
        const std::string_view line = input.substr(0, input.find('\n'));
        input.remove_prefix(std::min(input.size(), line.size() + 1));
        const size_t equals = line.find('=');
        if (equals != std::string_view::npos) entries[std::string(line.substr(0, equals))] = line.substr(equals + 1);
    }
    return entries;
}

DataEntries TextsOf(const PlayerState& state) {
    DataEntries texts;
    for (const Property& property : Property::All()) {
        if (property.IsSent()) texts[std::string(property.name)] = property.ToText(state);
    }
    return texts;
}

void LoadLocally(LocalStore& store, const DataEntries& entries) {
    store.DeleteAll();
    for (const auto& [key, text] : entries) {
        // The store keeps numbers as numbers, so a text that reads as one is put as one.
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size()) {
            store.SetInt(key, number);
        } else {
            store.SetString(key, text);
        }
    }
    CheckLocalState(store, kNow);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game game;
    const DataEntries entries = Parse({reinterpret_cast<const char*>(data), size});
    LoadLocally(game.store, entries);

    const BackendRecord loaded(entries, kNow);
    const DataEntries texts = TextsOf(loaded.state);
    const BackendRecord again(texts, kNow);
    if (again.incomplete || again.damaged || TextsOf(again.state) != texts) {
        for (const auto& [key, text] : texts) {
            if (TextsOf(again.state).at(key) != text)
                std::fprintf(stderr, "%s changed: %s\n", key.c_str(), text.c_str());
        }
        std::fprintf(stderr, "a loaded state is not sound: incomplete %d, damaged %d\n", again.incomplete,
                     again.damaged);
        std::abort();
    }
    return 0;
}
