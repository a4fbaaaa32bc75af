// A property of the player reached by its name: its text on the backend, and its value in the local store.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace mirelo {

class LocalStore;
struct PlayerState;

struct Property {
    enum class Home {
        Sent,       // on every backend record
        SentNewer,  // sent too, but an older backend record may lack it
        Local,      // on this device only
    };

    static std::span<const Property> All();  // in upload order; the six local ones come last
    static const Property* Find(std::string_view name);

    bool IsSent() const { return home != Home::Local; }

    // Keeps the state's value when the store has none, or an unreadable one, which is reported to it as damage.
    void Load(LocalStore& store, PlayerState& state) const { load(store, name, state); }
    // A list is turned into text only when the store commits, so `state` must live until then.
    void Store(LocalStore& store, const PlayerState& state) const { write(store, name, state); }

    std::string_view name;
    Home home;
    // "12", "2.5E+18", "True", a text as it is, a list as JSON.
    std::string (*ToText)(const PlayerState& state);
    // False, with the state unchanged, when the text is not of the property's type.
    bool (*FromText)(std::string_view text, PlayerState& state);
    void (*load)(LocalStore& store, std::string_view key, PlayerState& state);
    void (*write)(LocalStore& store, std::string_view key, const PlayerState& state);
};

}  // namespace mirelo
