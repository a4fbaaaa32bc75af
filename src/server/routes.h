// The protocol's requests: which operation each one is, who may make it, and its JSON.
#pragma once

#include "server/protocol.h"

namespace mirelo {

class Database;

// Returns the body of the answer, or throws a Refusal. A login calls `beforeNewPlayer` before it makes a player.
std::string Route(
    Database& database, const ApiRequest& request, std::chrono::sys_seconds now,
    const std::function<void()>& beforeNewPlayer = [] {});

ApiAnswer RefusalAnswer(const Refusal& refusal);

}  // namespace mirelo
