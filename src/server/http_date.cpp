/*
 * Formats and parses with one pattern in the classic locale, so that the names of days and months
 * are English whatever the global locale is.
 */
#include "server/http_date.h"

#include <sstream>

#include <date/date.h>

namespace mirelo {
namespace {
constexpr char kForm[] = "%a, %d %b %Y %H:%M:%S GMT";
}

std::chrono::sys_seconds SystemTime() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::string FormatHttpDate(std::chrono::sys_seconds time) {
    return date::format(std::locale::classic(), kForm, time);
}

std::optional<std::chrono::sys_seconds> ParseHttpDate(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    std::chrono::sys_seconds time;
    // Text that does not match gives nothing, and so does a time before 1970.
    if (!date::from_stream(stream, kForm, time) || time < std::chrono::sys_seconds()) return std::nullopt;
    return time;
}

}  // namespace mirelo
