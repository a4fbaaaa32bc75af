/*
 * Turns request bodies into checked values and answers into text. Parse comes first and yields an
 * object; the typed readers then take one field each from it. They go through Field, which refuses
 * a missing field or a wrong type with a Malformed refusal that names the field.
 */
#include "server/message.h"

#include <algorithm>

#include <fmt/format.h>

namespace mirelo::message {
namespace {

constexpr size_t kMaxWordLength = 128;
constexpr int kMaxTokens = 4096;  // Far above any honest message; bounds the time and memory of a hostile one.

[[noreturn]] void Refuse(const char* field, std::string_view wanted) {
    throw Refusal(BackendCode::Malformed, fmt::format("\"{}\" must be {}", field, wanted));
}

// The type is checked before a caller converts, so the conversions below meet no wrong type. The
// result refers into the object and lives no longer than it does.
const Json& Field(const Json& object, const char* field, bool (Json::*isRight)() const, std::string_view wanted) {
    const auto found = object.find(field);
    if (found == object.end() || !((*found).*isRight)()) Refuse(field, wanted);
    return *found;
}

}  // namespace

Json Parse(const std::string& body) {
    // Called for each key, plain value, and start or end of an object or list, so {"a":1} counts
    // 4. The throw stops the parse at once.
    const auto limitTokens = [tokens = 0](int, Json::parse_event_t, Json&) mutable {
        if (++tokens > kMaxTokens) throw Refusal(BackendCode::Malformed, "the body has too many parts");
        return true;
    };
    // The parser's own errors quote the text, which may hold a secret.
    Json object = Json::parse(body, limitTokens, /*allow_exceptions=*/false);
    // A failed parse yields a discarded value, which is no object either, so broken JSON is
    // refused here too.
    if (!object.is_object()) throw Refusal(BackendCode::Malformed, "the body must be a JSON object");
    return object;
}

std::string Write(const Json& object) {
    // Compact, on one line. Invalid UTF-8 is replaced, where the default handler would throw.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Text(const Json& object, const char* field) {
    return Field(object, field, &Json::is_string, "a text");
}

std::string Word(const Json& object, const char* field) {
    std::string text = Text(object, field);
    if (!IsWord(text)) Refuse(field, fmt::format("1 to {} letters, digits, '_' or '-'", kMaxWordLength));
    return text;
}

bool Flag(const Json& object, const char* field) {
    return Field(object, field, &Json::is_boolean, "true or false");
}

// Both bounds are allowed. A number written as 1.0 is a float to the parser and is refused.
int64_t Integer(const Json& object, const char* field, int64_t least, int64_t most) {
    const int64_t value = Field(object, field, &Json::is_number_integer, "a whole number");
    if (value < least || value > most) Refuse(field, fmt::format("from {} to {}", least, most));
    return value;
}

const Json& List(const Json& object, const char* field) {
    return Field(object, field, &Json::is_array, "a list");
}

DataEntries Entries(const Json& object, const char* field) {
    DataEntries entries;
    // An empty object gives no entries, and a value may be empty though a key may not. The refusal
    // names the outer field, not the bad key.
    for (const auto& [key, value] : Field(object, field, &Json::is_object, "an object").items()) {
        if (!IsWord(key) || !value.is_string()) Refuse(field, "texts under plain keys");
        entries.emplace(key, value);
    }
    return entries;
}

// Plain ASCII ranges keep the answer independent of the locale. 128 characters pass, 129 do not.
bool IsWord(std::string_view text) {
    return !text.empty() && text.size() <= kMaxWordLength && std::ranges::all_of(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

}  // namespace mirelo::message
