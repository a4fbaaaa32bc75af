/*
 * Writes a picture to a PNG file and makes smaller or bordered copies of it. For a border, Reduced
 * and Bordered write the picture one pixel in from the edges and let RepeatEdges fill the
 * outermost ring. Pixels lie row after row without gaps, so whole rows can be copied at once.
 */
#include "engine/draw/bitmap.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>
#include <fmt/format.h>

namespace mirelo {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels, so freeing it leaves them alone.
    const SurfacePointer surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y,
                                                                    32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
                                 SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
    }
}

Bitmap Bitmap::Reduced(glm::ivec2 corner, glm::ivec2 extent, int factor, bool bordered) const {
    const int border = bordered ? 1 : 0;
    // Rounds up: an extent of 10 with a factor of 4 gives 3, or 5 with the border.
    Bitmap result((extent + factor - 1) / factor + 2 * border);
    const glm::ivec2 inner = result.size - 2 * border;
    const int area = factor * factor;
    // Half the area is added to round to the nearest: with a factor of 2, a sum of 7 gives (7 + 2)
    // / 4 = 2.
    const auto mean = [area](int sum) { return static_cast<std::uint8_t>((sum + area / 2) / area); };
    for (int y = 0; y < inner.y; ++y) {
        Pixel* to = &result.At(border, y + border);
        for (int x = 0; x < inner.x; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < factor; ++dy) {
                // A square that reaches past the extent repeats the last row or column: in an
                // extent of 10, the third square of 4 reads 8, 9, 9, 9.
                const Pixel* row = &At(corner.x, corner.y + std::min(y * factor + dy, extent.y - 1));
                for (int dx = 0; dx < factor; ++dx) {
                    const Pixel p = row[std::min(x * factor + dx, extent.x - 1)];
                    r += p.r, g += p.g, b += p.b, a += p.a;
                }
            }
            to[x] = {mean(r), mean(g), mean(b), mean(a)};
        }
    }
    if (bordered) result.RepeatEdges();
    return result;
}

Bitmap Bitmap::Bordered() const {
    Bitmap result(size + 2);
    for (int y = 0; y < size.y; ++y) std::copy_n(&At(0, y), size.x, &result.At(1, y + 1));
    result.RepeatEdges();
    return result;
}

void Bitmap::RepeatEdges() {
    if (size.x < 3 || size.y < 3) return;
    for (int y = 1; y < size.y - 1; ++y) {
        At(0, y) = At(1, y);
        At(size.x - 1, y) = At(size.x - 2, y);
    }
    // The rows come after the sides, so that the corners receive the side pixels just filled in.
    std::copy_n(&At(0, 1), size.x, &At(0, 0));
    std::copy_n(&At(0, size.y - 2), size.x, &At(0, size.y - 1));
}

}  // namespace mirelo
