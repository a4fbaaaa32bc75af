// The protocol's requests: which operation each one is, who may make it, and its JSON.
#pragma once

#include "server/protocol.h"

namespace mirelo {

class Database;

// Returns the body of the answer, or throws a Refusal.
std::string Route(Database& database, const ApiRequest& request, std::chrono::sys_seconds now);

ApiAnswer RefusalAnswer(const Refusal& refusal);

}  // namespace mirelo
