/*
 * Checks how Format fills numbered placeholders, through tables of a pattern, one argument and the
 * expected text. Numbers are rounded by their decimal digits, and a placeholder that cannot be
 * filled stays as it is.
 */
#include "engine/text/format.h"

#include <limits>

#include <gtest/gtest.h>

namespace mirelo {
namespace {

// The argument keeps whether it was a float or a double, which changes the digits that are
// printed.
struct Case {
    std::string_view pattern;
    FormatArgument argument;
    std::string_view expected;
};

void Check(std::initializer_list<Case> cases) {
    for (const auto& [pattern, argument, expected] : cases) EXPECT_EQ(Format(pattern, argument), expected) << pattern;
}

TEST(Format, PrintsEachForm) {
    // A double is printed with at most 15 significant digits, so 0.1 + 0.2, which is
    // 0.30000000000000004, gives 0.3.
    Check({{"{0}", 60.0, "60"},
           {"{0}", 1.05f, "1.05"},
           {"{0}", 0.1 + 0.2, "0.3"},
           {"{0}", -0.00025, "-0.00025"},
           {"{0}", 0.0, "0"},
           {"{0}", 999999999999999.0, "999999999999999"},
           {"{0}", 123456789012345678901.0, "1.23456789012346E+20"},
           {"{0}", std::numeric_limits<long long>::min(), "-9223372036854775808"},
           {"{0:f2}", 3, "3.00"},
           {"{0:f0}", 1e17, "100000000000000000"},
           {"{0:p2}", 0.125, "12.50%"},
           {"{0:p0}", 0, "0%"},
           {"{0:p3}", 0.00001f, "0.001%"},
           {"{0:#,0}", 999, "999"},
           {"{0:#,0}", -1234567, "-1,234,567"},
           {"{0:00}", 7, "07"},
           {"{0:00}", 123, "123"},
           {"{0:0.00}", 0.5, "0.50"},
           {"{0:f1}", "text", "text"}});
}

TEST(Format, RoundsTheSignificantDigitsHalfAwayFromZero) {
    // The double 1.005 lies just below its decimal value, yet rounds up as written. A float counts
    // with 7 digits, so 16777216 becomes 16,777,220; cast to double, 1.005f shows the digits
    // 1.00499999523163 and rounds down.
    Check({{"{0:f0}", 2.5, "3"},
           {"{0:f0}", -2.5, "-3"},
           {"{0:f0}", 0.5, "1"},
           {"{0:f0}", 0.05, "0"},
           {"{0:f2}", 1.005, "1.01"},
           {"{0:f2}", 1.005f, "1.01"},
           {"{0:f2}", static_cast<double>(1.005f), "1.00"},
           {"{0:f2}", 0.005, "0.01"},
           {"{0:f1}", 1.96, "2.0"},
           {"{0:f1}", -0.04, "0.0"},
           {"{0:p0}", 0.285f, "29%"},
           {"{0:#,0}", 999999.5, "1,000,000"},
           {"{0:#,0}", 16777216.0f, "16,777,220"}});
}

TEST(Format, TakesArgumentsInAnyOrderAndNeverAsPatterns) {
    EXPECT_EQ(Format("{1}: {0}/{0} {2}", std::size_t{3}, std::string("{0}"), "용사"), "{0}: 3/3 용사");
}

TEST(Format, LeavesWhatItCannotFill) {
    for (const std::string_view pattern : {"", "{", "}", "{}", "}{0", "{1}", "{-1}", "{0x}", "{0:}", "{0:q}", "{0:f}",
                                           "{99999999999999999999999}", "\xff{\xc3}"}) {
        EXPECT_EQ(Format(pattern, 1), pattern);
    }
    // A stray brace does not keep the next placeholder from being filled, and infinity and NaN
    // ignore the form.
    Check({{"{ {0}}\xe2", 1, "{ 1}\xe2"},
           {"{0:p1}", -std::numeric_limits<double>::infinity(), "-Infinity"},
           {"{0:#,0}", std::numeric_limits<float>::quiet_NaN(), "NaN"}});
}

}  // namespace
}  // namespace mirelo
