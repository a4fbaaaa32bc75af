/*
 * Colours each fully clear pixel from the most opaque of its up to eight neighbours, in place and
 * in one pass.
 */
#include "bake_art/picture.h"

#include <algorithm>

namespace mirelo::bake {

void Picture::BleedColours() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a > 0) continue;
            Pixel strongest;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                    if (At(column, row).a > strongest.a) strongest = At(column, row);
                }
            }
            // Alpha stays 0, so a filled pixel is no source for a later one and the fill is one
            // pixel deep.
            At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

}  // namespace mirelo::bake
