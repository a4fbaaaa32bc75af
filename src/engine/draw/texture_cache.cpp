#include "engine/draw/texture_cache.h"

#include <bit>
#include <tuple>

namespace mirelo {
namespace {

constexpr int kMaxReduction = 8;
constexpr int kPicturesBeforeAnotherPage = 25;
constexpr int kSmallestPage = 1024;
// A second page is begun only when the first is full of what the picture shows, or too cut up to hold what it needs.
constexpr int kPagesAtFirst = 2;

void Restyle(Bitmap& bitmap, SpriteLook look) {
    if (look == SpriteLook::Plain) return;
    for (Pixel& p : bitmap.pixels) {
        const int grey = (77 * p.r + 151 * p.g + 28 * p.b) >> 8;
        p.r = p.g = p.b = static_cast<std::uint8_t>(look == SpriteLook::Grey ? grey : p.a);
    }
}

}  // namespace

void TextureCache::BeginPicture(glm::ivec2 picture) {
    const int wanted = std::max({picture.x, picture.y, static_cast<int>(2 * std::sqrt(1. * picture.x * picture.y))});
    const int side =
        std::clamp(static_cast<int>(std::bit_ceil(static_cast<unsigned>(wanted))), kSmallestPage, kLargestPage);
    if (surface.PageSize() != glm::ivec2(side)) {
        Empty();
        pageBudget = kPagesAtFirst;
        surface.ResizePages(glm::ivec2(side));
        // All that the budget allows, now: a page first made in the middle of play makes a picture late.
        surface.MakePages(pageBudget);
    }
    ++picturesSinceEmptied;
    ++pictureNumber;
    lastRead = nullptr;
    lastPixels = {};
}

bool TextureCache::MakeRoom() {
    if (pageCount <= pageBudget) return false;
    // Mostly the pages are full of what is no longer shown. If they fill again at once, one screen needs more.
    if (picturesSinceEmptied < kPicturesBeforeAnotherPage) surface.MakePages(++pageBudget);
    Empty();
    return true;
}

void TextureCache::Empty() {
    regions.clear();
    freePlots.clear();
    pageCount = picturesSinceEmptied = 0;
}

int TextureCache::FactorFor(const Sprite& sprite, float magnification) const {
    int factor = 1;
    while (factor < kMaxReduction && magnification * factor <= 0.5f) factor *= 2;
    const glm::ivec2 page = surface.PageSize();
    while (sprite.size.x / factor > page.x - 4 || sprite.size.y / factor > page.y - 4) factor *= 2;
    return factor;
}

const TextureRegion& TextureCache::OfSprite(const Sprite& sprite, float magnification, SpriteLook look) {
    const int factor = FactorFor(sprite, magnification);
    const Key key{&sprite, static_cast<std::uint64_t>(factor << 2 | static_cast<int>(look))};
    if (const TextureRegion* found = Find(key)) return *found;

    const int baked = std::min(factor, kMostReducedPixels);
    const Bitmap* pixels = &lastPixels;
    if (const auto read = ahead.find({&sprite, static_cast<std::uint64_t>(baked)});
        read != ahead.end() && !read->second.pixels.pixels.empty()) {
        pixels = &read->second.pixels;
    } else if (lastRead != &sprite || lastFactor != baked) {
        lastPixels = ReadPixels(sprite, baked, true);
        lastRead = &sprite, lastFactor = baked;
    }
    const Vec2 extent = sprite.size / static_cast<float>(factor);
    // Mostly the pixels as read go to the page as they are; a border's pixels take the look as the others do.
    if (factor == baked && look == SpriteLook::Plain) return Store(key, *pixels, extent);
    Bitmap bitmap = factor == baked ? *pixels : pixels->Reduced({1, 1}, pixels->size - 2, factor / baked, true);
    Restyle(bitmap, look);
    return Store(key, bitmap, extent);
}

void TextureCache::NoteAhead(const Sprite& sprite, float magnification) {
    NoteBaked(sprite, std::min(FactorFor(sprite, magnification), kMostReducedPixels));
}

void TextureCache::NoteBaked(const Sprite& sprite, int baked) {
    const Key key{&sprite, static_cast<std::uint64_t>(baked)};
    const auto [entry, isNew] = ahead.try_emplace(key, Ahead{&sprite, baked});
    entry->second.noted = true;
    if (isNew) waitingAhead.push_back(key);
}

void TextureCache::NoteAheadAlike(const Sprite& sprite, const Sprite& shown) {
    for (int factor = 1; factor <= 2 * kMaxReduction; factor *= 2) {
        if (!regions.contains({&shown, static_cast<std::uint64_t>(factor << 2)})) continue;
        NoteBaked(sprite, std::min(factor, kMostReducedPixels));
    }
}

bool TextureCache::ReadAhead(std::chrono::steady_clock::time_point deadline) {
    if (waitingAhead.empty()) return false;
    while (!waitingAhead.empty() && std::chrono::steady_clock::now() < deadline) {
        const auto entry = ahead.find(waitingAhead.back());
        waitingAhead.pop_back();
        if (entry == ahead.end()) continue;
        try {
            entry->second.pixels = ReadPixels(*entry->second.sprite, entry->second.factor, true);
        } catch (const std::exception&) {
            // Left to the picture that shows it, which reports it.
            ahead.erase(entry);
        }
    }
    return true;
}

void TextureCache::BeginRoundOfNotes() {
    std::erase_if(ahead, [](const auto& entry) { return !entry.second.noted; });
    std::erase_if(waitingAhead, [&](const Key& key) { return !ahead.contains(key); });
    for (auto& [key, entry] : ahead) entry.noted = false;
}

const TextureRegion& TextureCache::OfGlyph(Glyph glyph, int pixelSize, int outlinePixels) {
    const Key key{glyph.face, std::uint64_t{glyph.index} << 32 | pixelSize << 12 | outlinePixels};
    if (const TextureRegion* found = Find(key)) return *found;

    const GlyphPicture picture = RenderGlyph(glyph, pixelSize, outlinePixels);
    TextureRegion& region = Store(key, picture.bitmap.Bordered(), picture.bitmap.size);
    region.pixels = {picture.corner, picture.corner + picture.bitmap.size};
    return region;
}

const TextureRegion& TextureCache::OfDisc(int radius) {
    const Key key{nullptr, static_cast<std::uint64_t>(radius)};
    if (const TextureRegion* found = Find(key)) return *found;

    Bitmap disc(glm::ivec2(2 * radius + 2));
    for (int y = 0; y < disc.size.y; ++y) {
        for (int x = 0; x < disc.size.x; ++x) {
            // The two middle rows and columns are stretched into the straight sides, so they count as the centre.
            const float distance = std::hypot(std::abs(x - radius - 0.5f) - 0.5f, std::abs(y - radius - 0.5f) - 0.5f);
            const auto cover = static_cast<std::uint8_t>(255 * std::clamp(radius - distance, 0.f, 1.f));
            disc.At(x, y) = {cover, cover, cover, cover};
        }
    }
    return Store(key, disc.Bordered(), disc.size);
}

const TextureRegion* TextureCache::Find(Key key) {
    const auto found = regions.find(key);
    if (found == regions.end()) return nullptr;
    found->second.shownIn = pictureNumber;
    return &found->second.region;
}

TextureRegion& TextureCache::Store(Key key, const Bitmap& bordered, Vec2 extent) {
    const Plot plot = TakePlot(bordered.size);
    if (plot.page < pageBudget) surface.Upload(plot.page, plot.corner, bordered);

    const Vec2 inner = plot.corner + 1;
    const Vec2 page = surface.PageSize();
    return (regions[key] = {{plot.page, {inner / page, (inner + extent) / page}}, plot, pictureNumber}).region;
}

TextureCache::Plot* TextureCache::SmallestFreePlot(glm::ivec2 size) {
    const auto area = [](glm::ivec2 sides) { return sides.x * sides.y; };
    Plot* best = nullptr;
    for (Plot& plot : freePlots) {
        const bool holds = plot.size.x >= size.x && plot.size.y >= size.y;
        if (holds && (!best || area(plot.size) < area(best->size))) best = &plot;
    }
    return best;
}

void TextureCache::FreeUnshownSince(int since) {
    std::erase_if(regions, [&](const auto& entry) {
        if (entry.second.shownIn >= since) return false;
        freePlots.push_back(entry.second.plot);
        return true;
    });
    // Two free plots side by side with a whole edge in common make one, so that large sprites find room again. Sorted
    // along rows, then along columns, neighbours are next to each other.
    for (size_t before = 0; before != freePlots.size();) {
        before = freePlots.size();
        for (const int along : {0, 1}) {
            const int across = 1 - along;
            std::ranges::sort(freePlots, {}, [&](const Plot& p) {
                return std::tuple(p.page, p.corner[across], p.size[across], p.corner[along]);
            });
            std::vector<Plot> joined;
            for (const Plot& plot : freePlots) {
                Plot* last = joined.empty() ? nullptr : &joined.back();
                if (last && last->page == plot.page && last->corner[across] == plot.corner[across] &&
                    last->size[across] == plot.size[across] &&
                    last->corner[along] + last->size[along] == plot.corner[along]) {
                    last->size[along] += plot.size[along];
                } else {
                    joined.push_back(plot);
                }
            }
            freePlots = std::move(joined);
        }
    }
}

// Cuts it from the corner of the smallest free plot that holds it, so that the large ones stay whole. When the pages
// are full, what has long been out of sight makes room first, then all that this picture does not show, and only
// then does another page begin; that one is in the budget only when a single screen needs it.
TextureCache::Plot TextureCache::TakePlot(glm::ivec2 size) {
    Plot* best = SmallestFreePlot(size);
    for (const int since : {pictureNumber - kPicturesBeforeAnotherPage, pictureNumber}) {
        if (best) break;
        FreeUnshownSince(since);
        best = SmallestFreePlot(size);
    }
    if (!best) best = &freePlots.emplace_back(Plot{pageCount++, {}, surface.PageSize()});

    const Plot whole = *best;
    const glm::ivec2 rest = whole.size - size;
    const bool cutsAcross = whole.size.x * rest.y >= rest.x * whole.size.y;  // whichever leaves the larger piece
    *best = {whole.page, whole.corner + glm::ivec2(size.x, 0), {rest.x, cutsAcross ? size.y : whole.size.y}};
    freePlots.push_back(
        {whole.page, whole.corner + glm::ivec2(0, size.y), {cutsAcross ? whole.size.x : size.x, rest.y}});
    return {whole.page, whole.corner, size};
}

}  // namespace mirelo
