// The driver's commands as lines of text (see docs/driver.md).
#pragma once

#include <string>
#include <string_view>

namespace mirelo {

class Driver;

// One line of JSON: {"ok":true,"value":...} or {"ok":false,"error":"..."}.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace mirelo
