/*
 * Parse cuts the text at its dots and keeps both the numbers, for comparing, and the text as
 * given, for showing. Versions that compare equal may therefore differ in Text, as "1.0" and
 * "1.00" do.
 */
#include "server/app_version.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace mirelo {

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
    AppVersion version;
    version.text = text;
    for (size_t start = 0;;) {
        const size_t dot = std::min(text.find('.', start), text.size());
        const std::string_view part = text.substr(start, dot - start);
        const bool mayBeNegative = version.parts.empty() && part.size() > 1 && part.front() == '-';
        // An empty part is refused, so "", "1..2" and "1." give nothing. The first character is
        // checked because from_chars would take a minus in any part, as in "1.-2".
        if (part.empty() || !(std::isdigit(static_cast<unsigned char>(part.front())) || mayBeNegative)) {
            return std::nullopt;
        }
        long long number = 0;
        const auto read = std::from_chars(part.data(), part.data() + part.size(), number);
        // Fails on a number too big for long long, and on anything left after the digits, as in
        // "1a".
        if (read.ec != std::errc() || read.ptr != part.data() + part.size()) return std::nullopt;
        version.parts.push_back(number);
        if (dot == text.size()) return version;
        start = dot + 1;
    }
}

std::optional<AppVersion> AppVersion::ParseTrimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    return Parse(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

std::strong_ordering operator<=>(const AppVersion& a, const AppVersion& b) {
    const size_t length = std::max(a.parts.size(), b.parts.size());
    for (size_t i = 0; i < length; ++i) {
        const long long left = i < a.parts.size() ? a.parts[i] : 0, right = i < b.parts.size() ? b.parts[i] : 0;
        if (left != right) return left <=> right;
    }
    return std::strong_ordering::equal;
}

}  // namespace mirelo
