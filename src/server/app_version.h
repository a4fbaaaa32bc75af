// A version of the game as the build and the title data write it: whole numbers joined by dots, such as "1.0.10".
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo {

class AppVersion {
public:
    // Nothing unless the text is whole numbers joined by dots. Only the first may be negative, so that "-1" can say
    // that the service is closed.
    static std::optional<AppVersion> Parse(std::string_view text);
    // The same, but blanks around the text are left out: the title data is typed by hand.
    static std::optional<AppVersion> ParseTrimmed(std::string_view text);

    // Part by part as whole numbers, a missing part counting as 0: 1.0.10 is above 1.0.9, and 1.0 equals 1.0.0.
    friend std::strong_ordering operator<=>(const AppVersion& a, const AppVersion& b);
    friend bool operator==(const AppVersion& a, const AppVersion& b) { return a <=> b == 0; }

    const std::string& Text() const { return text; }

private:
    std::vector<long long> parts;
    std::string text;
};

// The title data's entries that a login reads as versions: the lowest version allowed, and those under test.
constexpr std::array<const char*, 3> kTitleVersionKeys = {"Version", "TestVersionaOS", "TestVersioniOS"};

}  // namespace mirelo
