#include "engine/draw/texture_cache.h"

namespace mirelo {
namespace {

constexpr int kMaxReduction = 8;
constexpr int kPicturesToKeepAtlases = 25;

void Restyle(Bitmap& bitmap, SpriteLook look) {
    if (look == SpriteLook::Plain) return;
    for (Pixel& p : bitmap.pixels) {
        const int grey = (77 * p.r + 151 * p.g + 28 * p.b) >> 8;
        p.r = p.g = p.b = static_cast<std::uint8_t>(look == SpriteLook::Grey ? grey : p.a);
    }
}

}  // namespace

void TextureCache::BeginPicture() {
    if (++picturesSinceDecoded == kPicturesToKeepAtlases) decoded.clear();
    ++picturesSinceEmptied;
    if (page < pageBudget) return;

    // Mostly the pages are full of what is no longer shown. If they fill again at once, one screen needs them all.
    if (picturesSinceEmptied < kPicturesToKeepAtlases) {
        pageBudget = page + 1;
        return;
    }
    regions.clear();
    shelves.clear();
    page = pageUsed = picturesSinceEmptied = 0;
}

const TextureRegion& TextureCache::OfSprite(const Sprite& sprite, float magnification, SpriteLook look) {
    int factor = 1;
    while (factor < kMaxReduction && magnification * factor <= 0.5f) factor *= 2;
    while (sprite.size.x / factor > kPageSize.x - 4 || sprite.size.y / factor > kPageSize.y - 4) factor *= 2;

    const Key key{&sprite, static_cast<std::uint64_t>(factor << 2 | static_cast<int>(look))};
    if (const auto found = regions.find(key); found != regions.end()) return found->second;

    if (!decoded.contains(sprite.atlas)) decoded.emplace(sprite.atlas, Bitmap::LoadPng(sprite.atlas->picture));
    picturesSinceDecoded = 0;
    const Bitmap& atlas = decoded[sprite.atlas];
    if (!Rect{{0, 0}, atlas.size + 1}.Contains(Vec2(sprite.corner) + sprite.size)) {
        throw std::runtime_error(sprite.atlas->picture.string() + " does not hold " + sprite.name);
    }
    Bitmap bitmap = atlas.Reduced(sprite.corner, sprite.size, factor);
    Restyle(bitmap, look);
    return Store(key, bitmap, sprite.size / static_cast<float>(factor));
}

const TextureRegion& TextureCache::OfGlyph(Glyph glyph, int pixelSize, int outlinePixels) {
    const Key key{glyph.face, std::uint64_t{glyph.index} << 32 | pixelSize << 12 | outlinePixels};
    if (const auto found = regions.find(key); found != regions.end()) return found->second;

    const GlyphPicture picture = RenderGlyph(glyph, pixelSize, outlinePixels);
    TextureRegion& region = Store(key, picture.bitmap, picture.bitmap.size);
    region.pixels = {picture.corner, picture.corner + picture.bitmap.size};
    return region;
}

const TextureRegion& TextureCache::OfDisc(int radius) {
    const Key key{nullptr, static_cast<std::uint64_t>(radius)};
    if (const auto found = regions.find(key); found != regions.end()) return found->second;

    Bitmap disc(glm::ivec2(2 * radius + 2));
    for (int y = 0; y < disc.size.y; ++y) {
        for (int x = 0; x < disc.size.x; ++x) {
            // The two middle rows and columns are stretched into the straight sides, so they count as the centre.
            const float distance = std::hypot(std::abs(x - radius - 0.5f) - 0.5f, std::abs(y - radius - 0.5f) - 0.5f);
            const auto cover = static_cast<std::uint8_t>(255 * std::clamp(radius - distance, 0.f, 1.f));
            disc.At(x, y) = {cover, cover, cover, cover};
        }
    }
    return Store(key, disc, disc.size);
}

TextureRegion& TextureCache::Store(Key key, const Bitmap& bitmap, Vec2 extent) {
    const Bitmap bordered = bitmap.Bordered();
    Shelf& shelf = ShelfFor(bordered.size);
    const glm::ivec2 corner(shelf.used, shelf.top);
    shelf.used += bordered.size.x;
    surface.Upload(shelf.page, corner, bordered);

    const Vec2 inner = corner + 1;
    return regions[key] = {shelf.page, {inner / Vec2(kPageSize), (inner + extent) / Vec2(kPageSize)}};
}

TextureCache::Shelf& TextureCache::ShelfFor(glm::ivec2 size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool suits = shelf.height >= size.y && shelf.height <= size.y * 2 + 16;
        if (suits && shelf.used + size.x <= kPageSize.x && (!best || shelf.height < best->height)) best = &shelf;
    }
    if (best) return *best;

    const int height = std::min((size.y + 15) / 16 * 16, kPageSize.y);
    if (pageUsed + height > kPageSize.y) ++page, pageUsed = 0;
    pageUsed += height;
    return shelves.emplace_back(Shelf{page, pageUsed - height, height, 0});
}

}  // namespace mirelo
