#include "engine/draw/texture_cache.h"

#include <atomic>
#include <exception>
#include <thread>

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
}

bool TextureCache::MakeRoom() {
    if (!wanted.empty()) {
        DecodeWanted();
        if (pageCount <= pageBudget) return true;
    }
    if (pageCount <= pageBudget) return false;
    // Mostly the pages are full of what is no longer shown. If they fill again at once, one screen needs more.
    if (picturesSinceEmptied < kPicturesToKeepAtlases) ++pageBudget;
    regions.clear();
    freePlots.clear();
    pageCount = picturesSinceEmptied = 0;
    return true;
}

const TextureRegion& TextureCache::OfSprite(const Sprite& sprite, float magnification, SpriteLook look) {
    int factor = 1;
    while (factor < kMaxReduction && magnification * factor <= 0.5f) factor *= 2;
    while (sprite.size.x / factor > kPageSize.x - 4 || sprite.size.y / factor > kPageSize.y - 4) factor *= 2;

    const Key key{&sprite, static_cast<std::uint64_t>(factor << 2 | static_cast<int>(look))};
    if (const auto found = regions.find(key); found != regions.end()) return found->second;

    const auto found = decoded.find(sprite.atlas);
    if (found == decoded.end()) {
        static const TextureRegion kNothing;
        if (std::ranges::find(wanted, sprite.atlas) == wanted.end()) wanted.push_back(sprite.atlas);
        return kNothing;
    }
    picturesSinceDecoded = 0;
    const Bitmap& atlas = found->second;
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

// A new screen often wants several large atlases at once, and each takes a while to decode, so they are decoded side
// by side (libpng keeps no state between two reads).
void TextureCache::DecodeWanted() {
    std::vector<Bitmap> bitmaps(wanted.size());
    std::vector<std::exception_ptr> errors(wanted.size());
    std::atomic<size_t> next = 0;
    const auto decode = [&] {
        for (size_t i; (i = next++) < wanted.size();) {
            try {
                bitmaps[i] = Bitmap::LoadPng(wanted[i]->picture);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    {
        const size_t helpers = std::min<size_t>(wanted.size(), std::max(1u, std::thread::hardware_concurrency())) - 1;
        std::vector<std::jthread> threads;
        for (size_t i = 0; i < helpers; ++i) threads.emplace_back(decode);
        decode();
    }
    const std::vector<const SpriteAtlas*> atlases = std::exchange(wanted, {});
    for (size_t i = 0; i < atlases.size(); ++i) {
        if (errors[i]) std::rethrow_exception(errors[i]);
        decoded.emplace(atlases[i], std::move(bitmaps[i]));
    }
}

TextureRegion& TextureCache::Store(Key key, const Bitmap& bitmap, Vec2 extent) {
    const Bitmap bordered = bitmap.Bordered();
    const Plot plot = TakePlot(bordered.size);
    if (plot.page < pageBudget) surface.Upload(plot.page, plot.corner, bordered);

    const Vec2 inner = plot.corner + 1;
    return regions[key] = {plot.page, {inner / Vec2(kPageSize), (inner + extent) / Vec2(kPageSize)}};
}

// Cuts it from the corner of the smallest free plot that holds it, so that the large ones stay whole.
TextureCache::Plot TextureCache::TakePlot(glm::ivec2 size) {
    const auto area = [](glm::ivec2 sides) { return sides.x * sides.y; };
    Plot* best = nullptr;
    for (Plot& plot : freePlots) {
        const bool holds = plot.size.x >= size.x && plot.size.y >= size.y;
        if (holds && (!best || area(plot.size) < area(best->size))) best = &plot;
    }
    if (!best) best = &freePlots.emplace_back(Plot{pageCount++, {}, kPageSize});

    const Plot whole = *best;
    const glm::ivec2 rest = whole.size - size;
    const bool cutsAcross = whole.size.x * rest.y >= rest.x * whole.size.y;  // whichever leaves the larger piece
    *best = {whole.page, whole.corner + glm::ivec2(size.x, 0), {rest.x, cutsAcross ? size.y : whole.size.y}};
    freePlots.push_back(
        {whole.page, whole.corner + glm::ivec2(0, size.y), {cutsAcross ? whole.size.x : size.x, rest.y}});
    return {whole.page, whole.corner, size};
}

}  // namespace mirelo
