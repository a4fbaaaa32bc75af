// A moment of the game's clock, and the two forms in which the player's state holds one.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace mirelo {

using UtcTime = std::chrono::sys_seconds;

std::string FormatUtcTime(UtcTime time);  // "2026-03-09 07:05:00"
std::string FormatUtcDay(UtcTime time);   // "2026-03-09"
std::optional<UtcTime> ParseUtcTime(const std::string& text);

}  // namespace mirelo
