#include "server/nickname.h"

#include <gtest/gtest.h>

namespace mirelo {
namespace {

TEST(NicknameTest, ThePatternTakesDigitsLatinLettersHangulAndTheBar) {
    for (const char* name : {"", "Hero7", "가나다", "ㅋㅋ", "A|B", "ㄱㅎㅏㅣ가힣09azAZ"}) {
        EXPECT_TRUE(FollowsNicknamePattern(name)) << name;
    }
    // The last three are the bytes of 가 cut short, a 0 written in three bytes, and a sign beyond three.
    for (const char* name :
         {"Hero 7", "héro", "Ümit", "a_b", "ㆍ", "힤", "\xEA\xB0", "\xE0\x80\xB0", "\xF0\x9F\x98\x80"}) {
        EXPECT_FALSE(FollowsNicknamePattern(name)) << name;
    }
}

}  // namespace
}  // namespace mirelo
