// Remembers the sprites and texts that were asked for and do not exist. The game goes on; the tests fail.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace mirelo {

void ReportMissing(std::string_view kind, std::string_view name);

// What was reported since the last call, as "sprite Icon_1".
std::set<std::string> TakeMissing();

}  // namespace mirelo
