// The JSON form of the player's lists: no white space, and every field of a record, in declaration order.
#pragma once

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace mirelo::record_json {

template <class T>
concept Record = requires {
    T::kFields;
};

// Calls `visit(name, field)` for each field of a record.
void ForEachField(auto& record, auto visit) {
    std::string_view names = record.kFields;
    const auto nextName = [&names] {
        const std::string_view name = names.substr(0, names.find(','));
        names.remove_prefix(std::min(names.size(), name.size() + 2));
        return name;
    };
    record.VisitFields([&](auto&... fields) { (visit(nextName(), fields), ...); });
}

// Appends straight to the text: building a document first would cost more than the rest of a frame.
template <class T>
void Write(const T& value, std::string& text) {
    if constexpr (std::is_same_v<T, bool>) {
        text += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, int>) {
        text += fmt::format_int(value).c_str();
    } else if constexpr (std::is_same_v<T, std::string>) {
        text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } else if constexpr (Record<T>) {
        text += '{';
        ForEachField(value, [&text](std::string_view name, const auto& field) {
            text.append(text.back() == '{' ? "\"" : ",\"").append(name).append("\":");
            Write(field, text);
        });
        text += '}';
    } else {
        text += '[';
        for (const auto& entry : value) {
            if (text.back() != '[') text += ',';
            Write(entry, text);
        }
        text += ']';
    }
}

inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

// Fills a blank value; false when the JSON has another shape. Keys match in any case, unknown keys are ignored, and a
// missing key or a null list stays blank.
template <class T>
bool Read(const nlohmann::json& json, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return false;
        value = json.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        if (!json.is_number_integer() || json.get<double>() < INT_MIN || json.get<double>() > INT_MAX) return false;
        value = json.get<int>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return false;
        value = json.get<std::string>();
    } else if constexpr (Record<T>) {
        if (!json.is_object()) return false;
        bool sound = true;
        ForEachField(value, [&](std::string_view name, auto& field) {
            for (const auto& member : json.items()) {
                if (SameIgnoringCase(member.key(), name)) sound &= Read(member.value(), field);
            }
        });
        return sound;
    } else if (!json.is_null()) {
        if constexpr (requires { value.resize(0); }) value.resize(json.size());
        if (!json.is_array() || json.size() != value.size()) return false;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!Read(json[i], value[i])) return false;
        }
    }
    return true;
}

}  // namespace mirelo::record_json
