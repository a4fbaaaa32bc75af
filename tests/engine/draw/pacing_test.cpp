/*
 * Checks how many frames FramesDue asks for at a given moment, and how it moves `next`, the time
 * at which the following frame falls due, from one call to the next.
 */
#include <gtest/gtest.h>

#include "engine/draw/window.h"
#include "engine/scene/time.h"

namespace mirelo {
namespace {

using std::chrono::microseconds;

// The window runs the frames that have fallen due before each picture.
TEST(Pacing, CatchesUpOnAFewLateFramesButNeverOnALongStall) {
    const PaceClock::time_point start;
    const microseconds frame(kFrameLength);
    PaceClock::time_point next = start;
    const auto dueAt = [&](microseconds since) { return FramesDue(next, start + since); };

    EXPECT_EQ(dueAt(-microseconds(1)), 0);
    EXPECT_EQ(dueAt({}), 1);
    // The frame at 0 has been counted already, so by 3.5 frame lengths those at 1, 2 and 3 are due
    // and `next` stands at 4.
    EXPECT_EQ(dueAt(frame * 7 / 2), 3) << "a slow picture is made up for in full";
    EXPECT_EQ(next, start + frame * 4);
    EXPECT_EQ(dueAt(std::chrono::seconds(60)), 10) << "after a stall the game runs slower";
    EXPECT_EQ(dueAt(std::chrono::seconds(60)), 0) << "and owes nothing";
    EXPECT_EQ(dueAt(std::chrono::seconds(60) + frame), 1);
}

}  // namespace
}  // namespace mirelo
