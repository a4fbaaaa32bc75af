// The baked atlases and the sprites in them. They are listed once per process; pixels are read when first drawn.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/draw/bitmap.h"

namespace mirelo {

struct SpriteAtlas;

struct Sprite {
    std::string name;
    const SpriteAtlas* atlas;
    Vec2 size;     // its natural size: one pixel is one canvas unit
    Vec2 pivot;    // from its top left
    Insets slice;  // the borders that keep their size in a nine-slice
    // Where its packed pixels lie in the atlas's file of sprites: whole, then reduced by 2, 4 and 8, one after another.
    std::size_t pixelsAt = 0;
    std::array<std::size_t, 4> pixelsLength{};

    Rect Bounds() const { return {-pivot, size - pivot}; }
};

struct SpriteAtlas {
    std::vector<Sprite> sprites;
    std::filesystem::path pixels;  // each sprite's pixels on its own, premultiplied and packed
};

inline constexpr int kMostReducedPixels = 8;

// Reads one sprite's pixels alone, reduced by a `factor` of 1, 2, 4 or 8 as Bitmap::Reduced does it, which takes
// about as long as copying them; throws one readable line if it cannot. `bordered` gives them as Bitmap::Bordered
// would, at no more cost.
Bitmap ReadPixels(const Sprite& sprite, int factor = 1, bool bordered = false);

// Throws one readable line when the atlases are absent or damaged.
const std::vector<SpriteAtlas>& SpriteAtlases();

// The first sprite of that name in the order of the atlases. For none it reports the name as missing and gives null.
const Sprite* FindSprite(std::string_view name);

}  // namespace mirelo
