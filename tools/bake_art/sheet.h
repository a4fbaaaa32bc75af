// An SVG sheet of art: the sprites that its symbols declare, and a picture of each.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "bake_art/picture.h"

namespace mirelo::bake {

struct Sprite {
    std::string name;
    std::array<double, 4> viewBox{};  // x, y, width, height
    std::array<double, 4> slice{};    // left, top, right, bottom
    Picture picture;
};

// Draws every symbol at one pixel per unit. Throws a line that names the symbol at fault.
std::vector<Sprite> DrawSheet(const std::filesystem::path& file);

}  // namespace mirelo::bake
