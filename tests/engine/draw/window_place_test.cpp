/*
 * Checks the size that WindowSizeFor picks for a desktop area and the corner that WindowCornerFor
 * then derives from that size. Both describe the window without its frame, so the frame's widths
 * are added here to get the outer edges.
 */
#include <gtest/gtest.h>

#include "engine/draw/window.h"

namespace mirelo {
namespace {

// The window, frame and all, lies inside the usable area of any desktop, and in its middle.
TEST(WindowPlace, OpensInTheMiddleOfTheUsableAreaFrameAndAll) {
    const struct {
        const char* desktop;
        DesktopArea area;
        FrameRoom frame;
    } cases[] = {
        {"a wide one", {{0, 0}, {3840, 1080}}, {}},
        {"a panel on top and a dock on the left", {{72, 28}, {1848, 1052}}, {30, 2, 2, 2}},
        {"the second of two side by side", {{1920, 0}, {2560, 1400}}, {37, 4, 4, 4}},
        {"one left of the first", {{-1280, 200}, {1280, 1024}}, {24, 1, 1, 1}},
        {"a small one on its side", {{0, 0}, {1024, 600}}, {30, 0, 0, 0}},
    };
    for (const auto& [desktop, area, frame] : cases) {
        const glm::ivec2 size = WindowSizeFor(area, frame), corner = WindowCornerFor(area, size, frame);
        const glm::ivec2 outerMin = corner - glm::ivec2(frame.left, frame.top);
        const glm::ivec2 outerMax = corner + size + glm::ivec2(frame.right, frame.bottom);
        // The window is 9 wide to 16 high without rounding, so its width is a multiple of 9 and
        // its height one of 16.
        EXPECT_EQ(size.x * 16, size.y * 9) << desktop;
        EXPECT_GE(outerMin.x, area.corner.x) << desktop;
        EXPECT_GE(outerMin.y, area.corner.y) << desktop;
        EXPECT_LE(outerMax.x, area.corner.x + area.size.x) << desktop;
        EXPECT_LE(outerMax.y, area.corner.y + area.size.y) << desktop;
        // Halving whole numbers drops a half, hence the tolerance of one.
        EXPECT_NEAR((outerMin.x + outerMax.x) / 2, area.corner.x + area.size.x / 2, 1) << desktop;
        EXPECT_GT(size.y, area.size.y * 3 / 4) << desktop;
    }
}

TEST(WindowPlace, AWindowTooBigForTheAreaKeepsItsTopLeftCornerInIt) {
    const DesktopArea area{{100, 50}, {300, 200}};
    const glm::ivec2 size = WindowSizeFor(area);
    EXPECT_EQ(size.y, 320) << "the least height";
    // A height of 320 means a width of 180. Across, 3 + 180 + 3 leaves 57 on either side of the
    // 300, so the corner is at 100 + 57 + 3 = 160. Down, 343 does not fit into 200, so the frame
    // starts at 50 and the window 20 below it.
    EXPECT_EQ(WindowCornerFor(area, size, {20, 3, 3, 3}), glm::ivec2(160, 70)) << "in the middle across, where it fits";
}

}  // namespace
}  // namespace mirelo
