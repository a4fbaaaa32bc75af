/*
 * Checks that version strings are read strictly, compared part by part as numbers and written back
 * as text, with an empty optional as the answer to malformed input.
 */
#include "server/app_version.h"

#include <gtest/gtest.h>

namespace mirelo {
namespace {

TEST(AppVersionTest, ComparesPartByPartAsWholeNumbers) {
    const struct {
        const char *lower, *higher;
    } ordered[] = {{"1.0.9", "1.0.10"}, {"1.0.9", "1.1"},    {"1.0.0", "1.0.1"}, {"1.0", "1.0.0.1"},
                   {"1.9.9", "2"},      {"-1", "0"},         {"-1", "1.0.0"},    {"0.99", "1.0"},
                   {"1.2", "1.10"},     {"1.0.5", "1.0.50"}, {"9", "10"}};
    for (const auto& [lower, higher] : ordered) {
        const auto a = AppVersion::Parse(lower), b = AppVersion::Parse(higher);
        ASSERT_TRUE(a && b) << lower << " and " << higher;
        EXPECT_LT(*a, *b) << lower << " against " << higher;
        EXPECT_GT(*b, *a) << higher << " against " << lower;
        EXPECT_NE(*a, *b) << lower << " against " << higher;
    }
    const struct {
        const char *one, *other;
    } equal[] = {{"1.0", "1.0.0"}, {"1", "1.0.0.0"}, {"1.00.01", "1.0.1"}, {"0", "0.0"}, {"-1", "-1.0"}};
    for (const auto& [one, other] : equal) {
        EXPECT_EQ(AppVersion::Parse(one), AppVersion::Parse(other)) << one << " against " << other;
    }
}

TEST(AppVersionTest, ReadsOnlyWholeNumbersJoinedByDots) {
    EXPECT_EQ(AppVersion::Parse(MIRELO_VERSION)->Text(), MIRELO_VERSION);
    // The twenty nines do not fit in 64 bits and must be refused, not wrapped or clamped.
    for (const char* text : {"", "soon", "1.0.0a", "1.0.", ".1", "1..0", "1.-1", "+1", " 1.0", "1.0 ", "1,0", "-",
                             "1e3", "0x10", "v1.0", "99999999999999999999", "1.0.0-beta", "nan", "inf"}) {
        EXPECT_EQ(AppVersion::Parse(text), std::nullopt) << text;
    }
}

TEST(AppVersionTest, TheTitleDatasVersionMayHaveBlanksAround) {
    for (const char* text : {"1.0.0 ", " 1.0.0", "\t1.0.0\r\n"})
        EXPECT_EQ(AppVersion::ParseTrimmed(text)->Text(), "1.0.0");
    // Only the ends are trimmed: "1. 0" keeps its inner blank and is refused, and blanks alone are
    // refused like an empty string.
    for (const char* text : {"", " ", "1. 0", "1 .0", " soon "})
        EXPECT_EQ(AppVersion::ParseTrimmed(text), std::nullopt);
}

}  // namespace
}  // namespace mirelo
