// What a Visual draws with. Coordinates are canvas units around the centre of the node being drawn.
#pragma once

#include <array>
#include <chrono>

#include "engine/draw/texture_cache.h"
#include "engine/draw/visual.h"

namespace mirelo {

enum class Blend { Normal, Add };

class Painter {
public:
    static constexpr Rect kWholeSprite{{0, 0}, {1, 1}};
    struct Corner {
        Vec2 position;
        Vec2 uv;  // from 0 to 1 across the sprite
        Color color;
    };
    using Quad = std::array<Corner, 4>;  // in order around its edge

    explicit Painter(Surface& surface) : surface(surface), textures(surface) {}

    ViewState state;

    // Draws the scene tree as it now stands.
    void DrawScene();
    // Spends the time until `deadline` after a picture on what the subtrees named by View::ReadAheadOf would draw if
    // they were shown: each call either walks one of them, noting its sprites at the size it would show them, or
    // reads what was noted. Each subtree is walked again every few seconds, since what it shows changes.
    void ReadAhead(std::chrono::steady_clock::time_point deadline);
    // Notes the sprites that `root` would draw, shown or not.
    void NoteAhead(Node& root);
    int DrawCalls() const { return static_cast<int>(list.batches.size()); }

    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color = kWhite, Blend blend = Blend::Normal,
                    const Rect& part = kWholeSprite);
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color);
    // `zoom` is about how many units one unit of the sprite covers.
    void DrawQuad(const Sprite& sprite, const Quad& quad, float zoom, Blend blend = Blend::Normal);
    void FillRect(const Rect& rect, Color top, Color bottom);
    // With `hollow`, all further than `radius` from the edge is left out.
    void FillRounded(const Rect& rect, float radius, Color top, Color bottom, bool hollow = false);
    void FillRounded(const Rect& rect, float radius, Color color) { FillRounded(rect, radius, color, color); }
    void FillQuad(const Quad& quad);
    void DrawGlyph(Glyph glyph, Vec2 pen, float size, float outline, Color color);

private:
    Pixel Shade(Color color, Blend blend) const;
    Vec2 ToPixels(Vec2 onCanvas) const { return canvasCorner + onCanvas * pixelsPerUnit; }
    bool IsOutside(const Quad& quad) const;
    // A `solid` region is opaque wherever the quad reaches.
    void Emit(const TextureRegion& region, const Quad& quad, Blend blend, bool solid = false);
    void AddCover(int firstVertex, int firstIndex);

    Surface& surface;
    TextureCache textures;
    DrawList list;
    Vec2 canvasCorner{};
    float pixelsPerUnit = 1;
    Rect batchClip;        // on the canvas
    float leastCover = 0;  // in square pixels
    bool noting = false;   // draws nothing, and notes each sprite to be read ahead
    size_t nextToNote = 0;
    std::chrono::steady_clock::time_point roundBegan{};
};

}  // namespace mirelo
