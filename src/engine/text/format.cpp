/*
 * Fills placeholders such as {0} or {1:f2} in a pattern. FormatList finds the braces, Fill picks
 * the argument and has ParseForm read what follows the colon, and Print writes the value. Numbers
 * pass through Decimal, so rounding, percent and padding work on decimal digits. A placeholder
 * that cannot be filled stays in the text as written.
 */
#include "engine/text/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace mirelo {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

struct Form {
    std::optional<int> decimals;  // none: as many as the number has
    int wholeDigits = 1;
    bool percent = false;
    bool commas = false;
};

// A number as decimal digits, because rounding in binary would turn 1.005 into "1.00".
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;  // how many of the digits stand before the decimal point; may lie outside them

    // Reads as 0 outside the stored digits, which supplies the padding on both sides: 0.05 is just
    // "5" with the point at -1.
    char Digit(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    // Rounds halves away from zero, as the sign is kept apart. Trailing nines are dropped and the
    // digit before them raised: 9.996 to 2 places is cut to "999", becomes "1" with the point
    // moved from 1 to 2, and prints as 10.00.
    void RoundTo(int decimals) {
        const bool up = Digit(point + decimals) >= '5';
        digits.resize(std::clamp<int>(point + decimals, 0, std::ssize(digits)));
        if (!up) return;
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

// Takes "#,0", "f" or "p" with one digit, or zeros with an optional point: "00.0" asks for at
// least 2 whole digits and exactly 1 decimal. An empty form is refused, so "{0:}" is left as it
// stands.
std::optional<Form> ParseForm(std::string_view form) {
    if (form == "#,0") return Form{.decimals = 0, .commas = true};
    if (form.size() == 2 && (form[0] == 'f' || form[0] == 'p') && form[1] >= '0' && form[1] <= '9') {
        return Form{.decimals = form[1] - '0', .percent = form[0] == 'p'};
    }
    const std::string_view whole = form.substr(0, form.find('.'));
    const std::string_view fraction = form.substr(std::min(whole.size() + 1, form.size()));
    const auto allZeros = [](std::string_view part) { return part.find_first_not_of('0') == part.npos; };
    if (whole.empty() || !allZeros(whole) || !allZeros(fraction)) return std::nullopt;
    return Form{.decimals = static_cast<int>(fraction.size()), .wholeDigits = static_cast<int>(whole.size())};
}

std::string Print(Decimal number, const Form& form) {
    // Must come before rounding: 0.256 with "p0" becomes 25.6 and then 26%.
    if (form.percent) number.point += 2;
    if (form.decimals) number.RoundTo(*form.decimals);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    // Drops the sign as well, so -0.001 with "f2" prints as 0.00.
    if (number.digits.empty()) number = {};

    std::string text = number.negative ? "-" : "";
    // `left` counts the whole digits still to write: 7 with "000" gives 007, and commas fall after
    // the digits where 7 and 4 are left in 1,234,567.
    for (int left = std::max(number.point, form.wholeDigits); left > 0; --left) {
        text += number.Digit(number.point - left);
        if (form.commas && left > 1 && left % 3 == 1) text += ',';
    }
    // Negative when zeros were trimmed before the point, as in 1500 ("15", point 4); no decimals
    // are written then.
    const int decimals = form.decimals.value_or(std::ssize(number.digits) - number.point);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.Digit(number.point + i);
    if (form.percent) text += '%';
    return text;
}

std::string Print(std::floating_point auto value, const Form& form) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const int significant = std::same_as<decltype(value), float> ? kFloatDigits : kDoubleDigits;
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    // Skips the first digit, the point, the other digits and the "e": 12.5f is "1.250000e+01", so
    // the exponent starts at index 9.
    const int exponent = std::stoi(scientific.substr(significant + 2));
    Decimal number{value < 0, scientific[0] + scientific.substr(2, significant - 1), exponent + 1};
    // Without a fixed number of decimals, values from 1e15 up are written like 1E+15.
    if (form.decimals || exponent < kDoubleDigits) return Print(number, form);
    number.point = 1;
    return fmt::format("{}E+{}", Print(number, form), exponent);
}

std::string Print(long long value, const Form& form) {
    // Cuts the minus sign from the text and does not negate the value, which would overflow for
    // the smallest one.
    const std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
    return Print(Decimal{value < 0, digits, static_cast<int>(digits.size())}, form);
}

std::string Print(std::string_view text, const Form&) {
    return std::string(text);
}

// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::initializer_list<FormatArgument> arguments) {
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(placeholder.data(), placeholder.data() + placeholder.size(), index);
    // "{}" and "{-1}" fail to parse as an unsigned number and so stay as they are, like an index
    // past the last argument.
    if (error != std::errc{} || index >= arguments.size()) return std::nullopt;
    const std::string_view rest = placeholder.substr(end - placeholder.data());
    if (!rest.empty() && rest.front() != ':') return std::nullopt;
    const std::optional<Form> form = rest.empty() ? Form{} : ParseForm(rest.substr(1));
    if (!form) return std::nullopt;
    return std::visit([&](auto value) { return Print(value, *form); }, arguments.begin()[index].value);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    for (std::size_t close; (close = pattern.find('}')) != pattern.npos; pattern.remove_prefix(close + 1)) {
        // The nearest brace before the closing one counts: "{a {0}" with 5 gives "{a 5". Filled
        // text goes straight to the result and is not searched for braces again.
        const std::size_t open = pattern.rfind('{', close);
        const auto filled =
            open == pattern.npos ? std::nullopt : Fill(pattern.substr(open + 1, close - open - 1), arguments);
        text += pattern.substr(0, filled ? open : close + 1);
        if (filled) text += *filled;
    }
    return text.append(pattern);
}

}  // namespace mirelo
