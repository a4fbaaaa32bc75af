/*
 * Builds a constant table that ties each property's name to four functions for its text and its
 * stored value. Form says how a type is printed, parsed, read and written, and Define binds a Form
 * to one field of PlayerState. Text and store reads both end in Take, which leaves the field alone
 * when the value could not be read.
 */
#include "player/property.h"

#include <charconv>
#include <cmath>

#include "platform/local_store.h"
#include "player/player_state.h"
#include "player/record_json.h"

namespace mirelo {
namespace {

// How each type is spelt and stored. The general case is a list.
template <class T>
struct Form {
    static std::string Print(const T& list) {
        std::string text;
        record_json::Write(list, text);
        return text;
    }
    static std::optional<T> Parse(std::string_view text) {
        T list{};
        // Malformed text throws nothing here: it parses to a discarded value, which Read refuses.
        // An ItemSlots text needs exactly five entries, while null gives a blank list.
        if (!record_json::Read(nlohmann::json::parse(text, nullptr, false), list)) return std::nullopt;
        return list;
    }
    static std::optional<T> Get(LocalStore& store, std::string_view key, const T& fallback) {
        // A missing key yields the printed fallback, which parses back to the same list, so an
        // empty result means unreadable text.
        return Parse(store.GetString(key, Print(fallback)));
    }
    static void Set(LocalStore& store, std::string_view key, const T& list) {
        // Captures a reference, so the text shows the list as it stands at the commit.
        store.SetLazyString(key, [&list] { return Print(list); });
    }
};

// A type that the store holds as it is.
template <class T, auto get, auto set>
struct Stored {
    static std::optional<T> Get(LocalStore& store, std::string_view key, const T& fallback) {
        return (store.*get)(key, fallback);
    }
    static void Set(LocalStore& store, std::string_view key, const T& value) { (store.*set)(key, value); }
};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "12" passes, "12a", " 12" and an empty text do not. The
    // last test refuses "inf" and "nan", which from_chars accepts for a double.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <>
struct Form<int> : Stored<int, &LocalStore::GetInt, &LocalStore::SetInt> {
    static std::string Print(int number) { return std::to_string(number); }
    static constexpr auto Parse = ParseNumber<int>;
};

template <>
struct Form<double> : Stored<double, &LocalStore::GetDouble, &LocalStore::SetDouble> {
    // Keeps 15 significant digits: 1234567890123456 becomes "1.23456789012346E+15".
    static std::string Print(double number) { return fmt::format("{:.15G}", number); }
    static constexpr auto Parse = ParseNumber<double>;
};

template <>
struct Form<bool> : Stored<bool, &LocalStore::GetBool, &LocalStore::SetBool> {
    static std::string Print(bool flag) { return flag ? "True" : "False"; }
    static std::optional<bool> Parse(std::string_view text) {
        for (const bool flag : {true, false}) {
            // "true" and "TRUE" pass as well as "True"; "1" does not.
            if (record_json::SameIgnoringCase(text, Print(flag))) return flag;
        }
        return std::nullopt;
    }
};

template <>
struct Form<std::string> : Stored<std::string, &LocalStore::GetString, &LocalStore::SetString> {
    static std::string Print(const std::string& text) { return text; }
    static std::optional<std::string> Parse(std::string_view text) { return std::string(text); }
};

template <class T>
bool Take(std::optional<T> read, T& field) {
    if (read) field = std::move(*read);
    return read.has_value();
}

template <class T, T PlayerState::*field>
constexpr Property Define(std::string_view name, Property::Home home) {
    // The field is a template argument, so the lambdas capture nothing and convert to plain
    // function pointers. Their order must match Property's members.
    return {
        name,
        home,
        [](const PlayerState& state) { return Form<T>::Print(state.*field); },
        [](std::string_view text, PlayerState& state) { return Take(Form<T>::Parse(text), state.*field); },
        [](LocalStore& store, std::string_view key, PlayerState& state) {
            // The current value is the fallback, so a missing key changes nothing and is not
            // damage.
            if (!Take(Form<T>::Get(store, key, state.*field), state.*field)) store.ReportDamage(key);
        },
        [](LocalStore& store, std::string_view key, const PlayerState& state) {
            Form<T>::Set(store, key, state.*field);
        },
    };
}

// The Quest row becomes Define<int, &PlayerState::Quest>("Quest", Property::Home::Sent), with the
// default left out.
#define MIRELO_DEFINE(Name, Type, initial, home) Define<Type, &PlayerState::Name>(#Name, Property::Home::home),
constexpr Property kProperties[] = {MIRELO_PROPERTIES(MIRELO_DEFINE, MIRELO_DEFINE, MIRELO_DEFINE)};
#undef MIRELO_DEFINE

}  // namespace

std::span<const Property> Property::All() {
    return kProperties;
}

const Property* Property::Find(std::string_view name) {
    // Matches the exact case, and an unknown name gives null, which callers must test for.
    const auto found = std::ranges::find(kProperties, name, &Property::name);
    return found == std::end(kProperties) ? nullptr : found;
}

}  // namespace mirelo
