// A grid of straight-alpha pixels, prepared for being drawn with linear filtering.
#pragma once

#include <cstdint>
#include <vector>

namespace mirelo::bake {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels = std::vector<Pixel>(static_cast<std::size_t>(width) * height);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // Gives clear pixels the colour of their visible neighbours, or filtering would darken every edge.
    void BleedColours();
};

}  // namespace mirelo::bake
