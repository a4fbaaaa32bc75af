/*
 * Converts between UTC moments in whole seconds and the fixed text forms used for stored times and
 * days. ParseUtcTime accepts exactly the form that FormatUtcTime writes for four-digit years, and
 * gives an empty optional for anything else.
 */
#include "player/utc_time.h"

#include <algorithm>
#include <charconv>
#include <string_view>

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

// Read by hand: the date library's own reader converts an unset second to an integer when a text stops short.
std::optional<UtcTime> ParseUtcTime(const std::string& text) {
    constexpr std::string_view kForm = "0000-00-00 00:00:00";
    // Each 0 in the form stands for any digit, and other characters must match exactly. After this
    // check, number() meets only digits.
    const bool fits = text.size() == kForm.size() && std::ranges::equal(text, kForm, [](char given, char form) {
                          return form == '0' ? given >= '0' && given <= '9' : given == form;
                      });
    if (!fits) return std::nullopt;
    const auto number = [&text](size_t at, size_t digits) {
        int value = 0;
        std::from_chars(text.data() + at, text.data() + at + digits, value);
        return value;
    };
    using namespace std::chrono;
    const year_month_day date{year(number(0, 4)), month(number(5, 2)), day(number(8, 2))};
    const hours hour(number(11, 2));
    const minutes minute(number(14, 2));
    const seconds second(number(17, 2));
    // The form alone admits impossible values: day 30 of month 02 fails date.ok(), and hour 24 or
    // second 60 fails its own limit.
    if (!date.ok() || hour >= days(1) || minute >= hours(1) || second >= minutes(1)) return std::nullopt;
    return sys_days(date) + hour + minute + second;
}

}  // namespace mirelo
