/*
 * Rebuilds a draw list without the quads, or parts of quads, that lie under covers coming later in
 * it. LeaveOutCovered walks the quads in drawing order and cuts the box of each by the later
 * covers, keeping the rectangles that remain. SquareQuad tells whether a quad may be cut and works
 * out the corners of its pieces. A quad that cannot be cut exactly is drawn whole, unless nothing
 * of it would show. Corners of pieces are added to the vertices, while indices and batches are
 * written afresh.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <glm/common.hpp>

#include "engine/draw/surface.h"

namespace mirelo {
namespace {

constexpr int kIndicesPerQuad = 6;

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// A turned quad lies within its box, so a cover that hides the box hides the quad as well.
Rect BoxOf(const Vertex* quad) {
    Rect box{quad[0].position, quad[0].position};
    for (int corner = 1; corner < 4; ++corner) {
        box.min = glm::min(box.min, quad[corner].position);
        box.max = glm::max(box.max, quad[corner].position);
    }
    return box;
}

// A quad whose sides run along the pixels and whose colours and texture change evenly across it, so that any
// rectangle of it can be drawn on its own, with its corners found from those of the whole.
class SquareQuad {
public:
    // The corners must come in order around the quad, but any of them may be first, in either
    // direction. The first side then runs along x (across) or along y (down).
    static std::optional<SquareQuad> Of(const Vertex* quad) {
        const Vec2 p0 = quad[0].position, p1 = quad[1].position, p2 = quad[2].position, p3 = quad[3].position;
        const bool across = p0.y == p1.y && p1.x == p2.x && p2.y == p3.y && p3.x == p0.x;
        const bool down = p0.x == p1.x && p1.y == p2.y && p2.x == p3.x && p3.y == p0.y;
        if (!across && !down) return std::nullopt;
        const SquareQuad square{quad, across};
        // Along divides by both lengths.
        if (square.length.x == 0 || square.length.y == 0) return std::nullopt;
        // The fourth corner must follow from the other three.
        const Vertex far = square.At(p2);
        const auto near = [](float a, float b) { return std::abs(a - b) <= 1e-6f * std::max(1.f, std::abs(a)); };
        if (!near(far.uv.x, quad[2].uv.x) || !near(far.uv.y, quad[2].uv.y) || !(far.color == quad[2].color))
            return std::nullopt;
        return square;
    }

    // The vertex at a point of the quad, or nothing when its colour would fall between two shades.
    std::optional<Vertex> Exact(Vec2 at) const {
        const Vertex vertex = At(at);
        const auto [s, t] = Along(at);
        const Pixel *c0 = &quad[0].color, *c1 = &quad[1].color, *c3 = &quad[3].color;
        // With shades 0 and 100 at the two ends, a fifth of the way gives 20, which passes. With 0
        // and 101 it gives 20.2, and the cut is refused.
        const auto whole = [&](std::uint8_t a, std::uint8_t b, std::uint8_t d) {
            const float value = a + (b - a) * s + (d - a) * t;
            return std::abs(value - std::round(value)) < 1e-3f;
        };
        if (!whole(c0->r, c1->r, c3->r) || !whole(c0->g, c1->g, c3->g) || !whole(c0->b, c1->b, c3->b) ||
            !whole(c0->a, c1->a, c3->a))
            return std::nullopt;
        return vertex;
    }

private:
    // The lengths keep their signs, so a mirrored quad works too: from x = 50 to x = 10 the length
    // is -40, and x = 30 gives -20 / -40 = 0.5.
    SquareQuad(const Vertex* quad, bool across)
        : quad(quad),
          across(across),
          length(across ? Vec2(quad[1].position.x - quad[0].position.x, quad[3].position.y - quad[0].position.y)
                        : Vec2(quad[1].position.y - quad[0].position.y, quad[3].position.x - quad[0].position.x)) {}

    // The shares of the way along the first side and along the last, each from 0 to 1 within the
    // quad. When the first side runs along y, the two coordinates trade places.
    std::pair<float, float> Along(Vec2 at) const {
        const Vec2 from = at - quad[0].position;
        return across ? std::pair(from.x / length.x, from.y / length.y)
                      : std::pair(from.y / length.x, from.x / length.y);
    }

    Vertex At(Vec2 at) const {
        const auto [s, t] = Along(at);
        // Starts from corner 0 and adds the change towards corners 1 and 3. Corner 2 has no say,
        // which is why Of compares it with the result.
        const auto mix = [&](float a, float b, float d) { return a + (b - a) * s + (d - a) * t; };
        const auto shade = [&](std::uint8_t a, std::uint8_t b, std::uint8_t d) {
            return static_cast<std::uint8_t>(std::clamp(std::round(mix(a, b, d)), 0.f, 255.f));
        };
        const Pixel &c0 = quad[0].color, &c1 = quad[1].color, &c3 = quad[3].color;
        return {at,
                {shade(c0.r, c1.r, c3.r), shade(c0.g, c1.g, c3.g), shade(c0.b, c1.b, c3.b), shade(c0.a, c1.a, c3.a)},
                {mix(quad[0].uv.x, quad[1].uv.x, quad[3].uv.x), mix(quad[0].uv.y, quad[1].uv.y, quad[3].uv.y)}};
    }

    // Borrowed, so the four vertices must stay in place while this object is in use.
    const Vertex* quad;
    bool across;  // whether the first side runs along x
    Vec2 length;  // of the first side and of the last
};

// The parts of `piece` outside `cover`: above it, below it, and to either side.
void Cut(const Rect& piece, const Rect& cover, std::vector<Rect>& into) {
    // The rows that both share; the two must overlap. For a piece of 0 to 10 both ways and a cover
    // of x 2 to 6 and y 3 to 8, the parts are y 0 to 3 and y 8 to 10 at full width, then x 0 to 2
    // and x 6 to 10 within y 3 to 8.
    const Rect middle{{piece.min.x, std::max(piece.min.y, cover.min.y)},
                      {piece.max.x, std::min(piece.max.y, cover.max.y)}};
    for (const Rect& part : {Rect{piece.min, {piece.max.x, middle.min.y}}, Rect{{piece.min.x, middle.max.y}, piece.max},
                             Rect{middle.min, {std::min(middle.max.x, cover.min.x), middle.max.y}},
                             Rect{{std::max(middle.min.x, cover.max.x), middle.min.y}, middle.max}}) {
        // A part is empty where the cover reaches the edge of the piece or passes it.
        if (!part.Empty()) into.push_back(part);
    }
}

}  // namespace

void LeaveOutCovered(DrawList& list) {
    if (list.covers.empty()) return;
    const std::vector<int> indices = std::exchange(list.indices, {});
    std::vector<DrawList::Batch> batches = std::exchange(list.batches, {});
    std::vector<Rect> pieces, cut;
    // Only moves forward, also from one batch to the next, which needs batches and covers to be in
    // the order of their first index.
    size_t firstCover = 0;
    for (DrawList::Batch batch : batches) {
        const int end = batch.firstIndex + batch.indexCount;
        const Rect clip = batch.clip;
        batch.firstIndex = static_cast<int>(list.indices.size());
        // The start is found from the end, since batch.firstIndex already holds its new value.
        for (int index = end - batch.indexCount; index < end; index += kIndicesPerQuad) {
            while (firstCover < list.covers.size() && list.covers[firstCover].firstIndex <= index) ++firstCover;
            // A copy, since the pieces' corners go into the same vertices.
            std::array<Vertex, 4> quad;
            // Only the first index is looked up, so the four vertices of a quad must lie next to
            // each other.
            std::copy_n(&list.vertices[indices[index]], 4, quad.begin());
            const Rect box = BoxOf(quad.data());
            const std::optional<SquareQuad> square = SquareQuad::Of(quad.data());
            pieces.assign(1, box);
            for (size_t cover = firstCover; cover < list.covers.size() && !pieces.empty(); ++cover) {
                const Rect& hidden = list.covers[cover].pixels;
                cut.clear();
                for (const Rect& piece : pieces) {
                    // Only what lies within the clip can show, so a piece may go even if it
                    // reaches beyond the cover outside the clip.
                    const Rect shown = piece.Intersect(clip);
                    if (shown.Empty() || Inside(shown, hidden)) continue;
                    // A quad that is not square is never cut: it stays whole or goes altogether.
                    if (square && !piece.Intersect(hidden).Empty()) {
                        Cut(piece, hidden, cut);
                    } else {
                        cut.push_back(piece);
                    }
                }
                std::swap(pieces, cut);
            }
            // A quad that is not square ends here or has no pieces left, so square holds a value
            // wherever it is used below. With no pieces, the code below adds nothing.
            if (pieces.size() == 1 && pieces[0] == box) {
                list.indices.insert(list.indices.end(), &indices[index], &indices[index] + kIndicesPerQuad);
                continue;
            }
            // Each piece is drawn from corners of its own, unless one would take a shade that the whole never has.
            const size_t before = list.vertices.size();
            bool exact = true;
            for (const Rect& piece : pieces) {
                for (const Vec2 at :
                     {piece.min, Vec2(piece.max.x, piece.min.y), piece.max, Vec2(piece.min.x, piece.max.y)}) {
                    const std::optional<Vertex> vertex = square->Exact(at);
                    exact = exact && vertex;
                    if (exact) list.vertices.push_back(*vertex);
                }
            }
            if (!exact) {
                // Takes back the corners added before one of them failed.
                list.vertices.resize(before);
                list.indices.insert(list.indices.end(), &indices[index], &indices[index] + kIndicesPerQuad);
                continue;
            }
            // The corners go around each piece, so a piece at 100 gives the triangles 100, 101,
            // 102 and 100, 102, 103.
            for (auto corner = static_cast<int>(before); corner < static_cast<int>(list.vertices.size()); corner += 4) {
                list.indices.insert(list.indices.end(),
                                    {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
            }
        }
        batch.indexCount = static_cast<int>(list.indices.size()) - batch.firstIndex;
        // A batch with nothing left to show is dropped.
        if (batch.indexCount > 0) list.batches.push_back(batch);
    }
    // The covers refer to positions in the old indices, which no longer hold.
    list.covers.clear();
}

}  // namespace mirelo
