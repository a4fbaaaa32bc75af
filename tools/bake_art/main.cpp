// Bakes one SVG sheet into an atlas: the sprites' pixels each on its own, premultiplied and compressed, whole and at
// three smaller sizes, so that the game reads only the sprites it shows, at about the size it shows them, and a CSV
// that tells where each sprite's pixels lie in that file.
#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/os.h>
#include <zstd.h>

#include "bake_art/sheet.h"

namespace mirelo::bake {
namespace {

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

void Bake(const std::string& sheet, const std::string& atlasStem) {
    const std::vector<Sprite> sprites = DrawSheet(sheet);
    auto index = fmt::output_file(atlasStem + ".csv");
    index.print("name,width,height,pivotX,pivotY,left,top,right,bottom,offset,length1,length2,length4,length8\n");
    std::ofstream pixels(atlasStem + ".sprites", std::ios::binary);
    std::size_t offset = 0;
    for (const Sprite& sprite : sprites) {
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
        index.print("{},{},{},{},{},{},{},{}\n", sprite.name, sprite.picture.width, sprite.picture.height,
                    0 - sprite.viewBox[0], 0 - sprite.viewBox[1], fmt::join(sprite.slice, ","), offset,
                    fmt::join(lengths, ","));
        for (const std::size_t length : lengths) offset += length;
    }
    if (!pixels.flush()) throw std::runtime_error("cannot write " + atlasStem + ".sprites");
}

}  // namespace
}  // namespace mirelo::bake

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: bake-art SHEET.svg ATLAS (writes ATLAS.csv and ATLAS.sprites)\n");
        return 2;
    }
    try {
        mirelo::bake::Bake(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
