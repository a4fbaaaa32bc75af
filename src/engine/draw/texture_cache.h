// Gathers whatever is being shown (sprites, glyphs, corners) on as few texture pages as possible, each at the size at
// which it is shown. That keeps small pictures smooth, memory low, and a whole screen within a few draw calls.
#pragma once

#include <chrono>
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

    // With the size in pixels of the picture to come. A page is square and holds about four such pictures, and the
    // longest side of one whole; a picture that needs pages of another size voids all regions.
    void BeginPicture(glm::ivec2 picture);
    // Ends an attempt at a picture, and is true if it must be drawn again, since something did not fit and all regions
    // are void.
    bool MakeRoom();

    // `magnification` is pixels on the screen per unit of the sprite. Reads the sprite's pixels alone when it is first
    // shown at that size, so that no picture waits for a whole atlas.
    const TextureRegion& OfSprite(const Sprite& sprite, float magnification, SpriteLook look);
    const TextureRegion& OfGlyph(Glyph glyph, int pixelSize, int outlinePixels);

    // Notes a sprite that may soon be shown at that size, so that ReadAhead reads its pixels and OfSprite then finds
    // them read. They are kept while each round of notes names them again.
    void NoteAhead(const Sprite& sprite, float magnification);
    // As NoteAhead, at each size at which `shown` is now on a page.
    void NoteAheadAlike(const Sprite& sprite, const Sprite& shown);
    // Reads noted sprites until `deadline`, and is false if none were waiting.
    bool ReadAhead(std::chrono::steady_clock::time_point deadline);
    // Lets go of what the round before did not note, and begins another.
    void BeginRoundOfNotes();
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
    struct Entry {
        TextureRegion region;
        Plot plot;
        int shownIn;  // the number of the last picture that showed it
    };

    struct Ahead {
        const Sprite* sprite;
        int factor;
        Bitmap pixels;  // bordered; empty until read
        bool noted = true;
    };

    // The reduction at which a sprite is shown at that size.
    int FactorFor(const Sprite& sprite, float magnification) const;
    void NoteBaked(const Sprite& sprite, int baked);
    const TextureRegion* Find(Key key);
    // `bordered` as Bitmap::Bordered gives it.
    TextureRegion& Store(Key key, const Bitmap& bordered, Vec2 extent);
    Plot TakePlot(glm::ivec2 size);
    Plot* SmallestFreePlot(glm::ivec2 size);
    // Gives the plots of what no picture since `picture` showed back to the free ones.
    void FreeUnshownSince(int picture);
    void Empty();

    Surface& surface;
    std::unordered_map<Key, Entry, KeyHash> regions;
    // The sprite read last, which its flash or glow often wants again at once.
    const Sprite* lastRead = nullptr;
    int lastFactor = 1;
    Bitmap lastPixels;  // bordered
    // By sprite and the reduction that was baked, which is what is read.
    std::unordered_map<Key, Ahead, KeyHash> ahead;
    std::vector<Key> waitingAhead;
    std::vector<Plot> freePlots;
    int pageCount = 0, pageBudget = 2;
    int picturesSinceEmptied = 0, pictureNumber = 0;
};

}  // namespace mirelo
