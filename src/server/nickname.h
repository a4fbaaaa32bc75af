// The rule for a player's nickname, which the game checks as it is typed and the server whatever client sends it.
#pragma once

#include <string_view>

namespace mirelo {

constexpr std::string_view kUnchosenNickname = "Guest";

// 0 to 9, a to z, A to Z, '|', the Hangul consonants ㄱ to ㅎ and vowels ㅏ to ㅣ, and the syllables 가 to 힣. The
// empty text follows it too.
bool FollowsNicknamePattern(std::string_view text);

}  // namespace mirelo
