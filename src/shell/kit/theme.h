// The colours and measures of the game's look. Screens take theirs from here and name none of their own.
#pragma once

#include "engine/base/color.h"

namespace mirelo {

// The colours of toasts.
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};

namespace kit {

inline constexpr Color kInk = Color::Hex(0x241B3A);
inline constexpr Color kDeep = Color::Hex(0x2F2650);
inline constexpr Color kPanel = Color::Hex(0x3A2F5C);
inline constexpr Color kCard = Color::Hex(0x463A72);
inline constexpr Color kRaised = Color::Hex(0x54468A);
inline constexpr Color kText = Color::Hex(0xFFF6E0);
inline constexpr Color kMuted = Color::Hex(0xB8B0D8);
inline constexpr Color kMain = Color::Hex(0xFFC933);
inline constexpr Color kConfirm = Color::Hex(0x62C96B);
inline constexpr Color kDanger = Color::Hex(0xFF5470);
inline constexpr Color kInfo = Color::Hex(0x4AA3FF);
inline constexpr Color kGain = Color::Hex(0x8CF09A);  // a bonus, in text
inline constexpr Color kScrim = Color::Hex(0x120C22, 0.74f);
// Physical, fire, water, wind.
inline constexpr Color kAttributeColors[] = {Color::Hex(0xA9B0C0), Color::Hex(0xFF8A3D), kInfo, kConfirm};

inline constexpr float kOutline = 6;
inline constexpr float kRadius = 34;
inline constexpr float kSmallGap = 10, kGap = 20, kLargeGap = 36;
inline constexpr float kTinyIcon = 56, kSmallIcon = 80, kMediumIcon = 130, kLargeIcon = 200, kHugeIcon = 320;
inline constexpr float kTouchTarget = 120;  // the least that a thumb hits
inline constexpr float kSmallCell = 160, kCell = 224, kLargeCell = 280;
inline constexpr float kButtonHeight = 140, kButtonWidth = 380;

}  // namespace kit
}  // namespace mirelo
