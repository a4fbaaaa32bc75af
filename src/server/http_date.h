// The time as an HTTP Date header: "Sun, 06 Nov 1994 08:49:37 GMT".
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace mirelo {

std::chrono::sys_seconds SystemTime();
std::string FormatHttpDate(std::chrono::sys_seconds time);
std::optional<std::chrono::sys_seconds> ParseHttpDate(const std::string& text);

}  // namespace mirelo
