/*
 * Checks a text by decoding UTF-8 from its front, one character at a time, and looking each up in
 * a table of ranges; the first that cannot be decoded or lies outside the table ends the check
 * with false.
 */
#include "server/nickname.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace mirelo {
namespace {

constexpr std::pair<char32_t, char32_t> kAccepted[] = {{U'0', U'9'},   {U'a', U'z'},   {U'A', U'Z'},  {U'|', U'|'},
                                                       {U'ㄱ', U'ㅎ'}, {U'ㅏ', U'ㅣ'}, {U'가', U'힣'}};

bool IsAccepted(char32_t character) {
    return std::ranges::any_of(kAccepted,
                               [=](auto range) { return range.first <= character && character <= range.second; });
}

// Every accepted character takes one byte or three, so nothing longer need be read.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    // The text must not be empty, as its first byte is read at once. The cast keeps bytes from
    // 0x80 up positive where char is signed.
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    if (const char32_t ascii = byte(0); ascii < 0x80) {
        text.remove_prefix(1);
        return ascii;
    }
    // The size is tested before the second and third bytes are read, so a text cut short inside a
    // character is turned down.
    if ((byte(0) & 0xF0) != 0xE0 || text.size() < 3 || (byte(1) & 0xC0) != 0x80 || (byte(2) & 0xC0) != 0x80) {
        return std::nullopt;
    }
    // For '가', the bytes EA B0 80 give 0xA000 | 0x0C00 | 0 = 0xAC00.
    const char32_t character = (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
    text.remove_prefix(3);
    if (character < 0x800) return std::nullopt;  // A digit or a letter in disguise.
    return character;
}

}  // namespace

bool FollowsNicknamePattern(std::string_view text) {
    while (!text.empty()) {
        const std::optional<char32_t> character = TakeCharacter(text);
        if (!character || !IsAccepted(*character)) return false;
    }
    return true;
}

}  // namespace mirelo
