// Gathers whatever is being shown (sprites, glyphs, corners) on as few texture pages as possible, each at the size at
// which it is shown. That keeps small pictures smooth, memory low, and a whole screen within a few draw calls.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/draw/surface.h"
#include "engine/text/fonts.h"

namespace mirelo {

struct TextureRegion {
    int page = 0;
    Rect uv;
    Rect pixels;  // for a glyph: its picture, from the pen
};

enum class SpriteLook { Plain, Grey, Silhouette };

class TextureCache {
public:
    explicit TextureCache(Surface& surface) : surface(surface) {}

    void BeginPicture();
    // Ends an attempt at a picture, and is true if it must be drawn again: when something did not fit, all regions are
    // void; when sprites of atlases not yet decoded were asked for, those atlases are now decoded, side by side.
    bool MakeRoom();

    // `magnification` is pixels on the screen per unit of the sprite. Empty while the sprite's atlas is not decoded.
    const TextureRegion& OfSprite(const Sprite& sprite, float magnification, SpriteLook look);
    const TextureRegion& OfGlyph(Glyph glyph, int pixelSize, int outlinePixels);
    // A white disc with one clear pixel around it.
    const TextureRegion& OfDisc(int radius);

private:
    struct Key {
        const void* source;
        std::uint64_t detail;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.source) ^ (key.detail * 0x9E3779B97F4A7C15u >> 16);
        }
    };
    struct Plot {
        int page;
        glm::ivec2 corner, size;
    };

    TextureRegion& Store(Key key, const Bitmap& bitmap, Vec2 extent);
    void DecodeWanted();
    Plot TakePlot(glm::ivec2 size);

    Surface& surface;
    std::unordered_map<Key, TextureRegion, KeyHash> regions;
    std::unordered_map<const SpriteAtlas*, Bitmap> decoded;  // only for the picture being drawn and a few after it
    std::vector<const SpriteAtlas*> wanted;                  // by this attempt at a picture, and not yet decoded
    std::vector<Plot> freePlots;
    int pageCount = 0, pageBudget = 1;
    int picturesSinceEmptied = 0, picturesSinceDecoded = 0;
};

}  // namespace mirelo
