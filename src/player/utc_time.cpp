#include "player/utc_time.h"

#include <sstream>

#include <date/date.h>
#include <fmt/chrono.h>

namespace mirelo {
namespace {

std::tm Calendar(UtcTime time) {
    return fmt::gmtime(static_cast<std::time_t>(time.time_since_epoch().count()));
}

}  // namespace

std::string FormatUtcTime(UtcTime time) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", Calendar(time));
}

std::string FormatUtcDay(UtcTime time) {
    return fmt::format("{:%Y-%m-%d}", Calendar(time));
}

std::optional<UtcTime> ParseUtcTime(const std::string& text) {
    UtcTime time;
    std::istringstream stream(text);
    if (!(stream >> date::parse("%F %T", time))) return std::nullopt;
    return time;
}

}  // namespace mirelo
