// The build indices of the game's two scenes.
#pragma once

namespace mirelo {

inline constexpr int kLoadingScene = 0;
inline constexpr int kMainScene = 1;

}  // namespace mirelo
