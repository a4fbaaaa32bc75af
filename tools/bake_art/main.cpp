// Bakes one SVG sheet into an atlas: a PNG, a CSV that tells where each sprite lies in it, and the sprites' pixels
// each on its own, premultiplied and compressed, whole and at three smaller sizes, so that the game reads only the
// sprites it shows, at about the size it shows them.
#define STB_RECT_PACK_IMPLEMENTATION
#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include <fmt/os.h>
#include <stb/stb_rect_pack.h>
#include <zstd.h>

#include "bake_art/sheet.h"

namespace mirelo::bake {
namespace {

constexpr int kBorder = 1;
constexpr int kCompressionLevel = 12;

constexpr int kLevels = 4;  // the sprite whole, then halved, quartered and at an eighth, as the game shrinks it

// The sprite's pixels with their colours multiplied by their alpha, as the game draws them.
std::vector<Pixel> Premultiplied(const Picture& picture) {
    std::vector<Pixel> pixels(picture.pixels);
    for (Pixel& p : pixels) {
        const auto times = [&](int part) { return static_cast<std::uint8_t>((part * p.a + 127) / 255); };
        p = {times(p.r), times(p.g), times(p.b), p.a};
    }
    return pixels;
}

// Each square of `factor` pixels a side averaged into one, the last row and column repeated where the sprite ends,
// exactly as the game would reduce it.
std::vector<Pixel> Reduced(const std::vector<Pixel>& pixels, int width, int height, int factor) {
    const int w = (width + factor - 1) / factor, h = (height + factor - 1) / factor, area = factor * factor;
    std::vector<Pixel> result(static_cast<std::size_t>(w) * h);
    const auto mean = [area](int sum) { return static_cast<std::uint8_t>((sum + area / 2) / area); };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < factor; ++dy) {
                const Pixel* row = &pixels[static_cast<std::size_t>(std::min(y * factor + dy, height - 1)) * width];
                for (int dx = 0; dx < factor; ++dx) {
                    const Pixel p = row[std::min(x * factor + dx, width - 1)];
                    r += p.r, g += p.g, b += p.b, a += p.a;
                }
            }
            result[static_cast<std::size_t>(y) * w + x] = {mean(r), mean(g), mean(b), mean(a)};
        }
    }
    return result;
}

std::string Compressed(const std::vector<Pixel>& pixels) {
    const std::size_t bytes = pixels.size() * sizeof(Pixel);
    std::string packed(ZSTD_compressBound(bytes), '\0');
    const std::size_t length = ZSTD_compress(packed.data(), packed.size(), pixels.data(), bytes, kCompressionLevel);
    if (ZSTD_isError(length)) throw std::runtime_error(ZSTD_getErrorName(length));
    packed.resize(length);
    return packed;
}

struct Packing {
    std::vector<stbrp_rect> places;  // in the order of the sprites, borders included
    int width = 0;
    int height = 0;

    long Area() const { return static_cast<long>(width) * height; }
};

Packing PackInto(int width, std::vector<stbrp_rect> places) {
    constexpr int kUnlimited = 1 << 24;
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kUnlimited, nodes.data(), width);
    stbrp_pack_rects(&context, places.data(), static_cast<int>(places.size()));
    Packing packing{std::move(places)};
    for (const stbrp_rect& place : packing.places) {
        packing.width = std::max(packing.width, place.x + place.w);
        packing.height = std::max(packing.height, place.y + place.h);
    }
    return packing;
}

// Tries a range of widths around the square and keeps the one that wastes least.
Packing Pack(const std::vector<Sprite>& sprites) {
    std::vector<stbrp_rect> places;
    double area = 0;
    int widest = 0;
    for (const Sprite& sprite : sprites) {
        places.push_back({.w = sprite.picture.width + 2 * kBorder, .h = sprite.picture.height + 2 * kBorder});
        area += places.back().w * places.back().h;
        widest = std::max(widest, places.back().w);
    }
    std::vector<Packing> tries;
    for (int percent = 80; percent <= 150; percent += 5) {
        tries.push_back(PackInto(std::max(widest, static_cast<int>(std::sqrt(area) * percent / 100)), places));
    }
    return std::ranges::min(tries, {}, &Packing::Area);
}

void Bake(const std::string& sheet, const std::string& atlasStem) {
    const std::vector<Sprite> sprites = DrawSheet(sheet);
    const Packing packing = Pack(sprites);
    Picture atlas{packing.width, packing.height};
    auto index = fmt::output_file(atlasStem + ".csv");
    index.print("name,x,y,width,height,pivotX,pivotY,left,top,right,bottom,offset,length1,length2,length4,length8\n");
    std::ofstream pixels(atlasStem + ".sprites", std::ios::binary);
    std::size_t offset = 0;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& sprite = sprites[i];
        const int x = packing.places[i].x + kBorder;
        const int y = packing.places[i].y + kBorder;
        atlas.Paste(sprite.picture, x, y, kBorder);
        const std::vector<Pixel> whole = Premultiplied(sprite.picture);
        std::vector<std::size_t> lengths;
        for (int level = 0; level < kLevels; ++level) {
            const int factor = 1 << level;
            const std::string packed =
                Compressed(factor == 1 ? whole : Reduced(whole, sprite.picture.width, sprite.picture.height, factor));
            pixels.write(packed.data(), static_cast<std::streamsize>(packed.size()));
            lengths.push_back(packed.size());
        }
        // Subtracting from zero, unlike negating, never prints "-0".
        index.print("{},{},{},{},{},{},{},{},{},{}\n", sprite.name, x, y, sprite.picture.width, sprite.picture.height,
                    0 - sprite.viewBox[0], 0 - sprite.viewBox[1], fmt::join(sprite.slice, ","), offset,
                    fmt::join(lengths, ","));
        for (const std::size_t length : lengths) offset += length;
    }
    if (!pixels.flush()) throw std::runtime_error("cannot write " + atlasStem + ".sprites");
    atlas.SavePng(atlasStem + ".png");
}

}  // namespace
}  // namespace mirelo::bake

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: bake-art SHEET.svg ATLAS (writes ATLAS.png, ATLAS.csv and ATLAS.sprites)\n");
        return 2;
    }
    try {
        mirelo::bake::Bake(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
