#include "player/utc_time.h"

#include <gtest/gtest.h>

namespace mirelo {
namespace {

using namespace std::chrono;

TEST(UtcTimeTest, OnlyTheExactFormOfAValidMomentIsRead) {
    const UtcTime moment = sys_days(year(2028) / 2 / 29) + hours(23) + minutes(59) + seconds(58);
    EXPECT_EQ(FormatUtcTime(moment), "2028-02-29 23:59:58");
    EXPECT_EQ(ParseUtcTime("2028-02-29 23:59:58"), moment);
    EXPECT_EQ(ParseUtcTime("1970-01-01 00:00:00"), UtcTime());
    // A damaged save holds such texts: a day where a moment belongs, a text cut short, a moment that never was.
    for (const char* text : {"", "2026-03-09", "2026-03-0", "2026-03-09 07", "2026-03-09 07:05", "2026-03-09 07:05:",
                             "2026-03-09 07:05:00.5", "2026-03-09T07:05:00", "2026-3-9 7:05:00", " 2026-03-09 07:05:00",
                             "2026-02-29 12:00:00", "2026-13-01 12:00:00", "2026-03-09 24:00:00", "2026-03-09 07:60:00",
                             "2026-03-09 07:05:60", "+026-03-09 07:05:00", "nan"}) {
        EXPECT_EQ(ParseUtcTime(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace mirelo
