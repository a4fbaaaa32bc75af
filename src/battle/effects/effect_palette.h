// The colours that the effects tint their white sprites with.
#pragma once

#include "engine/base/color.h"

namespace mirelo::looks {

inline constexpr Color kGold = Color::Hex(0xFFC933), kPaleGold = Color::Hex(0xFFF0A8);
inline constexpr Color kFlame = Color::Hex(0xFF7A2E);
inline constexpr Color kSea = Color::Hex(0x3F9BFF), kIce = Color::Hex(0xC4F1FF);
inline constexpr Color kLeaf = Color::Hex(0x5BE07A), kPaleLeaf = Color::Hex(0xD2FFC4);

}  // namespace mirelo::looks
