// How each figure is put together from its sprites, as `assets/art/figures/rigs.csv` says.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"

namespace mirelo {

// Canvas units, y down, from between the feet.
struct Rig {
    struct Piece {
        std::string name, parent;
        const Sprite* sprite;  // none for a joint that only holds other pieces
        Vec2 position;
        float rotation;
    };

    std::vector<Piece> pieces;  // back to front
    Rect bounds;                // of the pieces that have no parent, unturned

    // Throws when there is no such figure.
    static const Rig& Of(std::string_view figure);
};

}  // namespace mirelo
