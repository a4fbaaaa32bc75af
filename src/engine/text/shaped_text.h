// A text as glyphs, with the places where its lines may break. Lengths are in font sizes.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/fonts.h"

namespace mirelo {

// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

class ShapedText {
public:
    enum class Break : char { Never, Allowed, Required };  // after the letter
    struct Letter {
        Glyph glyph;
        Break after;
        bool blank;
        bool endsPhrase = false;  // a comma or full stop of Chinese or Japanese, the best place for a line to end
    };
    struct Line {
        std::span<const Letter> letters;
        float width;
    };

    void Shape(std::string_view text);
    // A word wider than `maxWidth` is broken where it has to be. Chinese and Japanese may break between almost any two
    // characters, and so inside a word; a line of theirs ends after a comma or full stop instead where that leaves it
    // three fifths full. The result holds until the next call.
    const std::vector<Line>& BreakLines(float maxWidth);
    // As many lines as `BreakLines` gives, as narrow as they can be without breaking a word, so that they come out
    // even and the last is not left with a word or character of its own.
    const std::vector<Line>& BreakBalanced(float maxWidth);

private:
    // The width of the widest run of letters that no allowed break divides.
    float WidestWord() const;

    std::vector<Letter> letters;
    std::vector<Line> lines;
};

}  // namespace mirelo
