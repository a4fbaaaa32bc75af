// The baked atlases and the sprites in them. They are listed once per process; pixels are read when first drawn.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace mirelo {

struct SpriteAtlas;

struct Sprite {
    std::string name;
    const SpriteAtlas* atlas;
    glm::ivec2 corner;  // in the atlas
    Vec2 size;          // its natural size: one pixel of the atlas is one canvas unit
    Vec2 pivot;         // from its top left
    Insets slice;       // the borders that keep their size in a nine-slice

    Rect Bounds() const { return {-pivot, size - pivot}; }
};

struct SpriteAtlas {
    std::filesystem::path picture;
    std::vector<Sprite> sprites;
};

// Throws one readable line when the atlases are absent or damaged.
const std::vector<SpriteAtlas>& SpriteAtlases();

// The first sprite of that name in the order of the atlases. For none it reports the name as missing and gives null.
const Sprite* FindSprite(std::string_view name);

}  // namespace mirelo
