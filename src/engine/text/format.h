// Fills the placeholders of a text, the same way under every locale.
//
// A placeholder is `{0}`, `{1}`, ..., with an optional form: `{0:f1}` (fixed decimals), `{0:p2}` (per cent), `{0:#,0}`
// (whole, with commas), `{0:00}` and `{0:0.00}` (least digits). A number is taken to 15 significant digits (7 for a
// float) and then rounded half away from zero. With no form it has no trailing zeros, and from 1e15 up it reads
// "1.5E+15". A placeholder that is malformed or has no argument stays as it was written.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace mirelo {

struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<long long>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<long long, float, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace mirelo
