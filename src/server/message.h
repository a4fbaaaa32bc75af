// The JSON bodies of the protocol, read strictly: whatever is missing or of the wrong kind throws a Refusal.
#pragma once

#include <limits>

#include <nlohmann/json.hpp>

#include "server/protocol.h"

namespace mirelo::message {

using Json = nlohmann::json;

Json Parse(const std::string& body);
std::string Write(const Json& object);

std::string Text(const Json& object, const char* field);
// 1 to 128 letters, digits, '_' and '-': ids, keys and the like.
std::string Word(const Json& object, const char* field);
bool Flag(const Json& object, const char* field);
int64_t Integer(const Json& object, const char* field, int64_t least, int64_t most = std::numeric_limits<int>::max());
const Json& List(const Json& object, const char* field);
// An object whose keys are words and whose values are texts.
DataEntries Entries(const Json& object, const char* field);

bool IsWord(std::string_view text);

}  // namespace mirelo::message
