/*
 * Turns the calls of the scene's visuals into one list of textured triangles and hands it to the
 * surface. Shapes and sprites end in Emit, which places four corners in pixels, shades them and
 * begins a batch when the page or clip changes. A walk to read ahead makes the same calls with
 * `noting` set: sprites then only tell the texture cache their size on screen, and other shapes
 * return at once. Both kinds of walk need `canvasCorner` and `pixelsPerUnit` set first.
 */
#include "engine/draw/painter.h"

#include <glm/common.hpp>

#include "engine/draw/view.h"
#include "engine/ui/screen.h"

namespace mirelo {
namespace {

// Small text is drawn from glyphs of twice the size, which keeps letters evenly spaced between pixels.
constexpr float kOversampleBelow = 56;
// An opaque fill smaller than this share of the picture hides too little to be worth leaving out what lies below it.
constexpr float kLeastCoverShare = 1 / 32.f;

// Corners run from the top left by way of the top right, so the two triangles that Emit makes
// share the diagonal from the first corner to the third.
Painter::Quad QuadOf(const Rect& rect, const Rect& uv, Color top, Color bottom) {
    return {{{rect.min, uv.min, top},
             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, top},
             {rect.max, uv.max, bottom},
             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, bottom}}};
}

// Calls `draw(rect, uv, isCentre)` for the nine cells between an outer and an inner rectangle.
void ForNineCells(const Rect& outer, const Rect& inner, const Rect& innerUv, const auto& draw) {
    const Vec2 at[] = {outer.min, inner.min, inner.max, outer.max};
    const Vec2 uv[] = {{0, 0}, innerUv.min, innerUv.max, {1, 1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
            // A border of no width gives empty cells, which are skipped.
            if (!cell.Empty()) draw(cell, Rect{{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, x == 1 && y == 1);
        }
    }
}

}  // namespace

void Painter::DrawScene() {
    const Screen& screen = Screen::Instance();
    canvasCorner = screen.CanvasInPixels().min;
    pixelsPerUnit = screen.PixelsPerUnit();
    // For a canvas of 1920 by 1080 pixels this is 64800 square pixels.
    leastCover = screen.CanvasInPixels().Size().x * screen.CanvasInPixels().Size().y * kLeastCoverShare;
    textures.BeginPicture(glm::ivec2(screen.CanvasInPixels().Size()));
    // MakeRoom gives true when the walk needed more pages than the budget allows, and has then
    // emptied the cache. The list's pages and uvs are stale by that time, so it is cleared and the
    // tree walked again before anything reaches the surface.
    do {
        list.vertices.clear();
        list.indices.clear();
        list.batches.clear();
        list.covers.clear();
        View::Draw(*this);
    } while (textures.MakeRoom());
    LeaveOutCovered(list);
    surface.Draw(list);
}

void Painter::ReadAhead(std::chrono::steady_clock::time_point deadline) {
    constexpr auto kRound = std::chrono::seconds(5);
    // True means that something was waiting to be read, even if time ran out first, so walking
    // goes on only once that queue is empty.
    if (textures.ReadAhead(deadline)) return;
    const std::vector<Handle<Node>>& roots = View::ReadAheadRoots();
    if (nextToNote < roots.size()) {
        if (Node* root = roots[nextToNote].Get()) NoteAhead(*root);
        ++nextToNote;
    } else if (const auto now = std::chrono::steady_clock::now(); now - roundBegan > kRound) {
        // This drops what the last round did not note and clears the marks of the rest, so it has
        // to come before the new round's first notes.
        textures.BeginRoundOfNotes();
        for (const auto& [wanted, as] : View::ReadAheadAlikePairs()) textures.NoteAheadAlike(*wanted, *as);
        nextToNote = 0;
        roundBegan = now;
    }
}

void Painter::NoteAhead(Node& root) {
    const Screen& screen = Screen::Instance();
    canvasCorner = screen.CanvasInPixels().min;
    pixelsPerUnit = screen.PixelsPerUnit();
    noting = true;
    View::DrawAhead(root, *this);
    noting = false;
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color, Blend blend, const Rect& part) {
    // Only the part shown counts: half of a sprite 200 wide, drawn 100 wide, has a zoom of 1.
    const Vec2 zoom = rect.Size() / (sprite.size * part.Size());
    // A sprite stretched along one side only, as a sky is, needs no more detail than its other side shows.
    DrawQuad(sprite, QuadOf(rect, part, color, color), std::min(std::abs(zoom.x), std::abs(zoom.y)), blend);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color) {
    const Insets& slice = sprite.slice;
    // The added 1 avoids dividing by zero without borders and leaves some middle when they are
    // squeezed: borders of 20 and 20 in a width of 20.5 get a zoom of 20.5 / 41 = 0.5, so 10 each,
    // with 0.5 between.
    const Vec2 room = rect.Size() / (slice.Total() + 1.f);
    const float zoom = std::min({1.f, room.x, room.y});
    const Rect inner = rect.Inset(Insets{slice.left * zoom, slice.top * zoom, slice.right * zoom, slice.bottom * zoom});
    // Measured with the full borders, since the cuts in the sprite stay put however far those on
    // the canvas shrink.
    const Rect middle = Rect{{0, 0}, sprite.size}.Inset(slice);
    ForNineCells(
        rect, inner, {middle.min / sprite.size, middle.max / sprite.size},
        [&](const Rect& cell, const Rect& uv, bool) { DrawQuad(sprite, QuadOf(cell, uv, color, color), zoom); });
}

void Painter::DrawQuad(const Sprite& sprite, const Quad& quad, float zoom, Blend blend) {
    if (IsOutside(quad)) return;
    // Screen pixels for each pixel of the sprite. At 0.25 the cache picks pixels reduced by 4.
    const float magnification = zoom * state.transform.Magnification() * pixelsPerUnit;
    if (noting) return textures.NoteAhead(sprite, magnification);
    Emit(textures.OfSprite(sprite, magnification, state.grey ? SpriteLook::Grey : SpriteLook::Plain), quad, blend);

    // Lays the sprite's silhouette over it in one colour, as strong as the corner is opaque: a
    // flash of alpha 0.5 on a corner of alpha 0.5 gives 0.25. The flash goes first, so that the
    // glow adds its light on top.
    const auto layOver = [&](Color color, Blend how) {
        if (color.a <= 0 || blend == Blend::Add) return;
        Quad over = quad;
        for (Corner& corner : over) corner.color = color.WithAlpha(color.a * corner.color.a);
        Emit(textures.OfSprite(sprite, magnification, SpriteLook::Silhouette), over, how);
    };
    layOver(state.flash, Blend::Normal);
    layOver(state.glow, Blend::Add);
}

void Painter::FillRect(const Rect& rect, Color top, Color bottom) {
    FillQuad(QuadOf(rect, {}, top, bottom));
}

void Painter::FillQuad(const Quad& quad) {
    if (noting || IsOutside(quad)) return;
    TextureRegion solid = textures.OfDisc(4);
    // With the uv shrunk to the disc's centre, where it is fully opaque, the corners' own uvs have
    // no effect and the quad can count as solid.
    solid.uv = Rect::Around(solid.uv.Centre(), {});
    Emit(solid, quad, Blend::Normal, true);
}

void Painter::FillRounded(const Rect& rect, float radius, Color top, Color bottom, bool hollow) {
    if (noting || rect.Empty() || IsOutside(QuadOf(rect, {}, top, bottom))) return;
    radius = std::min({radius, rect.Size().x / 2, rect.Size().y / 2});
    if (radius <= 0) return FillRect(rect, top, bottom);

    const float wanted = std::clamp(radius * state.transform.Magnification() * pixelsPerUnit, 1.f, 160.f);
    // Coarser steps for larger discs let similar radii share a texture: 45.2 pixels round up to
    // 48, while 7.3 become 8.
    const int step = wanted > 32 ? 8 : wanted > 8 ? 2 : 1;
    const int pixels = static_cast<int>(std::ceil(wanted / step)) * step;
    const TextureRegion& disc = textures.OfDisc(pixels);
    const auto colorAt = [&](float y) {
        return top.Mixed(bottom, std::clamp((y - rect.min.y) / rect.Size().y, 0.f, 1.f));
    };
    // The disc's picture is 2 * pixels + 2 wide, so a corner cell holds pixels + 1 of its pixels
    // and must reach one of them beyond the rectangle. A radius of 10 units at 20 pixels grows it
    // by 0.5, giving 21 pixels 10.5 units.
    ForNineCells(rect.Inset(-radius / pixels), rect.Inset(radius), {Vec2(0.5f), Vec2(0.5f)},
                 [&](const Rect& cell, const Rect& uv, bool isCentre) {
                     if (isCentre && hollow) return;
                     // The centre alone is solid, as the other cells take in the disc's soft edge.
                     Emit(disc, QuadOf(cell, uv, colorAt(cell.min.y), colorAt(cell.max.y)), Blend::Normal, isCentre);
                 });
}

void Painter::DrawGlyph(Glyph glyph, Vec2 pen, float size, float outline, Color color) {
    if (noting) return;
    const float onScreen = size * pixelsPerUnit;
    // A size of 20 units at 1.5 pixels a unit is 30 on screen, so the glyph is made at 60. The
    // node's own scale is left out, so text that grows or shrinks with its node keeps the same
    // glyphs.
    const int pixelSize = std::clamp(static_cast<int>(onScreen * (onScreen < kOversampleBelow ? 2 : 1) + 0.5f), 4, 400);
    const float unitsPerPixel = size / pixelSize;
    // However thin, an outline gets at least one pixel.
    const int outlinePixels = outline > 0 ? std::max(1, static_cast<int>(outline / unitsPerPixel + 0.5f)) : 0;
    const TextureRegion& region = textures.OfGlyph(glyph, pixelSize, outlinePixels);
    const Rect rect{pen + region.pixels.min * unitsPerPixel, pen + region.pixels.max * unitsPerPixel};
    Emit(region, QuadOf(rect, kWholeSprite, color, color), Blend::Normal);
}

Pixel Painter::Shade(Color color, Blend blend) const {
    color = color * state.tint;
    // Vertex colours only multiply the texture, so this greys the colour while SpriteLook::Grey
    // greys the sprite's pixels.
    if (state.grey) color.r = color.g = color.b = color.Luminance() * 0.8f;
    const auto byte = [&](float part) {
        // Premultiplies, and the factor 1 yields alpha itself. White at half alpha becomes 128 in
        // all four parts, or 128, 128, 128, 0 when it adds light.
        return static_cast<std::uint8_t>(std::clamp(part * color.a, 0.f, 1.f) * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Add ? 0 : 1)};
}

bool Painter::IsOutside(const Quad& quad) const {
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Corner& corner : quad) {
        const Vec2 p = state.transform.Apply(corner.position);
        box = {{std::min(box.min.x, p.x), std::min(box.min.y, p.y)},
               {std::max(box.max.x, p.x), std::max(box.max.y, p.y)}};
    }
    // Tests the box around the turned corners, so a slanted quad just beyond the clip may still be
    // drawn, but one that shows is not dropped.
    return box.Intersect(state.clip).Empty();
}

void Painter::Emit(const TextureRegion& region, const Quad& quad, Blend blend, bool solid) {
    // The clip is compared as it is on the canvas, before rounding to pixels.
    if (list.batches.empty() || list.batches.back().page != region.page || batchClip != state.clip) {
        batchClip = state.clip;
        const auto whole = [&](Vec2 p) { return Vec2(std::round(ToPixels(p).x), std::round(ToPixels(p).y)); };
        list.batches.push_back(
            {region.page, {whole(batchClip.min), whole(batchClip.max)}, static_cast<int>(list.indices.size()), 0});
    }
    const int first = static_cast<int>(list.vertices.size());
    const Pixel firstShade = Shade(quad[0].color, blend);
    for (const Corner& corner : quad) {
        list.vertices.push_back({ToPixels(state.transform.Apply(corner.position)),
                                 corner.color == quad[0].color ? firstShade : Shade(corner.color, blend),
                                 region.uv.At(corner.uv)});
    }
    const int firstIndex = static_cast<int>(list.indices.size());
    list.indices.insert(list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    // Quads go to the last batch only, which keeps each batch's indices in one unbroken run.
    list.batches.back().indexCount += 6;
    if (solid && blend == Blend::Normal) AddCover(first, firstIndex);
}

// The whole pixels that an opaque quad, square to the picture, fills.
void Painter::AddCover(int firstVertex, int firstIndex) {
    const Vertex* quad = &list.vertices[firstVertex];
    Rect box{quad[0].position, quad[0].position};
    for (int corner = 0; corner < 4; ++corner) {
        // Tested after shading, since the tint can make an opaque fill see-through.
        if (quad[corner].color.a != 255) return;
        box.min = glm::min(box.min, quad[corner].position);
        box.max = glm::max(box.max, quad[corner].position);
    }
    const Vec2 p0 = quad[0].position, p1 = quad[1].position, p2 = quad[2].position, p3 = quad[3].position;
    // Exact equality is meant: a slightly turned quad does not fill its box. `across` has a level
    // first edge, `down` an upright one, as after a quarter turn.
    const bool across = p0.y == p1.y && p1.x == p2.x && p2.y == p3.y && p3.x == p0.x;
    const bool down = p0.x == p1.x && p1.y == p2.y && p2.x == p3.x && p3.y == p0.y;
    if (!across && !down) return;
    box = box.Intersect(list.batches.back().clip);
    // Rounds inwards, as pixels filled in part hide nothing: 10.3 to 20.8 becomes 11 to 20.
    box = {glm::ceil(box.min), glm::floor(box.max)};
    if (box.Empty() || box.Size().x * box.Size().y < leastCover) return;
    list.covers.push_back({box, firstIndex});
}

}  // namespace mirelo
