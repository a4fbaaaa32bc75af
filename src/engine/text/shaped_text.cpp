#include "engine/text/shaped_text.h"

#include <algorithm>

#include <linebreak.h>
#include <utf8.h>

namespace mirelo {
namespace {

bool IsHangul(char32_t character) {
    return character >= 0xAC00 && character <= 0xD7A3;
}

// The middle dot, which stands between words, is left out.
bool IsKatakana(char32_t character) {
    return character >= U'ァ' && character <= U'ー' && character != U'・';
}

bool EndsPhrase(char32_t character) {
    return std::u32string_view(U"、。，！？；：」』）").find(character) != std::u32string_view::npos;
}

// How full a line must be to end at a phrase rather than at the last place where it may break.
constexpr float kPhraseFill = 0.6f;

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (auto next = text.begin(); next != text.end();) {
        const auto invalid = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(decoded));
        if (invalid == text.end()) break;
        decoded += U'\uFFFD';
        next = invalid + 1;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
    return encoded;
}

void ShapedText::Shape(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    std::string breaks(characters.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(characters.data()), characters.size(), "", breaks.data());

    const FontAsset& font = FontAsset::Instance();
    letters.clear();
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        const bool blank = character <= U' ' || character == U'\u3000';
        // Korean reads best broken between words, although the general rules allow it between any two syllables.
        const bool insideKoreanWord = !blank && (IsHangul(character) || IsHangul(characters[i + 1]));
        // So does a Japanese name or loanword that is left whole.
        const bool insideKatakanaWord = IsKatakana(character) && IsKatakana(characters[i + 1]);
        Letter letter{font.Find(character < U' ' ? U' ' : character), Break::Never, blank};
        if (breaks[i] == LINEBREAK_ALLOWBREAK && !insideKoreanWord && !insideKatakanaWord) {
            letter.after = Break::Allowed;
            letter.endsPhrase = EndsPhrase(character);
        }
        if (character == U'\n') letter.after = Break::Required;
        letters.push_back(letter);
    }
}

const std::vector<ShapedText::Line>& ShapedText::BreakLines(float maxWidth) {
    lines.clear();
    for (size_t first = 0; first < letters.size();) {
        size_t end = first, endAtBreak = first, endAtPhrase = first;
        float pen = 0, width = 0, widthAtBreak = 0, widthAtPhrase = 0;  // blanks at the end of a line take no room
        while (end < letters.size()) {
            const Letter& letter = letters[end];
            if (!letter.blank && pen + letter.glyph.advance > maxWidth && end > first) {
                if (endAtPhrase > first && widthAtPhrase >= kPhraseFill * maxWidth) {
                    end = endAtPhrase, width = widthAtPhrase;
                } else if (endAtBreak > first) {
                    end = endAtBreak, width = widthAtBreak;
                }
                break;
            }
            pen += letter.glyph.advance;
            if (!letter.blank) width = pen;
            ++end;
            if (letter.after == Break::Required) break;
            if (letter.after == Break::Allowed) endAtBreak = end, widthAtBreak = width;
            if (letter.endsPhrase) endAtPhrase = end, widthAtPhrase = width;
        }
        lines.push_back({std::span(letters).subspan(first, end - first), width});
        first = end;
    }
    return lines;
}

float ShapedText::WidestWord() const {
    float widest = 0, pen = 0;
    for (const Letter& letter : letters) {
        pen += letter.glyph.advance;
        if (!letter.blank) widest = std::max(widest, pen);
        if (letter.after != Break::Never) pen = 0;
    }
    return widest;
}

const std::vector<ShapedText::Line>& ShapedText::BreakBalanced(float maxWidth) {
    const size_t count = BreakLines(maxWidth).size();
    if (count < 2) return lines;
    float narrow = WidestWord(), wide = 0;
    for (const Line& line : lines) wide = std::max(wide, line.width);
    if (narrow >= wide) return lines;
    // The narrowest width with no more lines lies between the two; a twentieth of a letter is close enough.
    while (wide - narrow > 0.05f) {
        const float middle = (narrow + wide) / 2;
        (BreakLines(middle).size() > count ? narrow : wide) = middle;
    }
    return BreakLines(wide);
}

}  // namespace mirelo
