// A colour with straight alpha, each part from 0 to 1.
#pragma once

namespace mirelo {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // 0xFF8000 gives r = 255 / 255 = 1, g = 128 / 255, about 0.5, and b = 0. Bits above the lowest
    // 24 are ignored.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // A share of 0 gives this colour and 1 the other: from 0.2 towards 0.6, a share of 0.25 gives
    // 0.3.
    constexpr Color Mixed(Color other, float share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr float Luminance() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace mirelo
