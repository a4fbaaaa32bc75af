// Two presses that reach the game before it has drawn its answer to the first.
#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "engine/ui/input.h"

namespace mirelo {

inline void PressTwiceInOneFrame(Driver& game, std::string_view path) {
    Node& node = game.Require(path);
    ASSERT_TRUE(game.Reach(node));
    for (int press = 0; press < 2; ++press) {
        Input::Instance().PointerDown(node.CanvasPosition());
        Input::Instance().PointerUp(node.CanvasPosition());
    }
    game.Wait(0.04);
}

}  // namespace mirelo
