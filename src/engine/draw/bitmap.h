// A picture in memory, as RGBA with premultiplied alpha.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>

namespace mirelo {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) {}

    void SavePng(const std::filesystem::path& file) const;  // of an opaque picture

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

    // A part of the picture, with each square of `factor` pixels a side averaged into one; `bordered` as below.
    Bitmap Reduced(glm::ivec2 corner, glm::ivec2 extent, int factor, bool bordered = false) const;
    // With its outermost pixels repeated once, so that filtering never reaches a neighbour in a texture.
    Bitmap Bordered() const;
    // Makes the outermost pixels copies of those next to them, which turns a picture written one pixel in from the
    // edges into its bordered form without copying it again.
    void RepeatEdges();

    glm::ivec2 size{};
    std::vector<Pixel> pixels;
};

}  // namespace mirelo
