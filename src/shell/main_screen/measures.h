// Where the parts of the main screen stand, in canvas units.
#pragma once

#include "engine/ui/screen.h"
#include "engine/ui/widget.h"

namespace mirelo {

inline constexpr float kFootLine = 1090;  // above the bottom of the screen
inline constexpr float kHeroX = 0.3f * kCanvasWidth;
inline constexpr float kEdgeMargin = 32;
inline constexpr float kResourceBarHeight = 200;
inline constexpr float kDockHeight = 880;
inline constexpr float kSkillBarHeight = 184;
// What the dock leaves below the skill bar: the lobby's part of it, or a dungeon's.
inline constexpr float kDockContentHeight = kDockHeight - kSkillBarHeight - kEdgeMargin;

// Puts the widget's centre between the hero's feet.
inline Widget AtHeroFeet(Widget widget) {
    return widget.Size(0).Align(kBottomLeft).Margin(Insets{kHeroX, 0, 0, kFootLine});
}

}  // namespace mirelo
