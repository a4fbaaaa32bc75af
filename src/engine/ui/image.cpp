/*
 * Draws sprites and boxes over their node's rectangle, whole or partly filled. Fills are worked
 * out in the unit square, with y downward, and then mapped to the rectangle. A radial fill becomes
 * quads around the centre instead of one smaller rectangle.
 */
#include "engine/ui/image.h"

namespace mirelo {
namespace {

Rect PartOf(const Rect& whole, const Rect& part) {
    return {whole.At(part.min), whole.At(part.max)};
}

}  // namespace

Rect Graphic::FilledPart() const {
    // A vertical fill of 0.25 covers y from 0.75 to 1, the bottom quarter.
    return fill == Fill::Vertical ? Rect{{0, 1 - Filled()}, {1, 1}} : Rect{{0, 0}, {Filled(), 1}};
}

void Graphic::ForEachWedge(const Rect& rect, const std::function<void(const Painter::Quad&)>& draw) const {
    const auto corner = [&](Vec2 uv) { return Painter::Corner{rect.At(uv), uv, color}; };
    const auto onEdge = [&](float turns) {
        const Vec2 way(std::sin(Radians(turns * 360)), -std::cos(Radians(turns * 360)));
        // Dividing by the longer component moves the point from the circle out to the square: an
        // eighth of a turn lands on the corner (1, 0).
        return corner(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
    };
    // One quad per quarter turn, bent at its middle to reach the square's corner. A fill of 0.3
    // gives a full quad and one from 0.25 to 0.3, whose last two corners coincide.
    for (float from = 0; from < Filled(); from += 0.25f) {
        draw({corner({0.5f, 0.5f}), onEdge(from), onEdge(std::min(from + 0.125f, Filled())),
              onEdge(std::min(from + 0.25f, Filled()))});
    }
}

void Image::SetSprite(const Sprite* newSprite) {
    if (!sprite || !newSprite || sprite->size != newSprite->size) node().InvalidateLayout();
    sprite = newSprite;
}

Vec2 Image::PreferredSize(float maxWidth) {
    if (!sprite || mode != Mode::Fit) return {};
    const LayoutStyle& style = node().Style();
    if (style.width) return sprite->size * (*style.width / sprite->size.x);
    return sprite->size * std::min(maxWidth / sprite->size.x, style.height.value_or(sprite->size.y) / sprite->size.y);
}

void Image::Draw(Painter& painter) {
    if (!sprite || Filled() == 0) return;
    Rect rect = node().IsLaidOut() ? node().LocalRect() : Rect::Around({}, sprite->size);
    const Vec2 room = rect.Size() / sprite->size;
    const float zoom = std::min(room.x, room.y);
    if (zoom <= 0) return;
    if (mode == Mode::Fit) rect = Rect::Around({}, sprite->size * zoom);

    if (mode == Mode::Tiled) {
        DrawTiles(painter, rect);
    } else if (mode == Mode::Sliced) {
        // A sliced sprite is resized to the filled part, where a plain one is cropped to it.
        painter.DrawSliced(*sprite, PartOf(rect, FilledPart()), color);
    } else if (fill == Fill::Radial) {
        ForEachWedge(rect, [&](const Painter::Quad& wedge) { painter.DrawQuad(*sprite, wedge, zoom, blend); });
    } else {
        painter.DrawSprite(*sprite, PartOf(rect, FilledPart()), color, blend, FilledPart());
    }
}

void Image::DrawTiles(Painter& painter, const Rect& rect) const {
    const Vec2 extent = uvRect.Empty() ? rect.Size() / sprite->size : uvRect.Size();
    // Only the fraction of the start counts, as the pattern repeats: -0.25 becomes 0.75, and an
    // extent of 1 then shows the last quarter of tile 0 and three quarters of tile 1.
    const Vec2 start = uvRect.min - Vec2(std::floor(uvRect.min.x), std::floor(uvRect.min.y));
    const Rect shown{start, start + extent};
    for (Vec2 tile(0, 0); tile.y < shown.max.y; ++tile.y) {
        for (tile.x = 0; tile.x < shown.max.x; ++tile.x) {
            const Rect part = shown.Intersect({tile, tile + 1.f});
            if (part.Empty()) continue;
            painter.DrawSprite(*sprite, PartOf(rect, {(part.min - start) / extent, (part.max - start) / extent}), color,
                               blend, {part.min - tile, part.max - tile});
        }
    }
}

void Box::Draw(Painter& painter) {
    if (fill == Fill::Radial) {
        return ForEachWedge(node().LocalRect(), [&](const Painter::Quad& wedge) { painter.FillQuad(wedge); });
    }
    const Rect rect = PartOf(node().LocalRect(), FilledPart());
    if (outline > 0) painter.FillRounded(rect, radius, outlineColor, outlineColor, radius > outline);
    painter.FillRounded(rect.Inset(outline), radius - outline, color, bottomColor.value_or(color));
}

}  // namespace mirelo
