/*
 * Fills triangles in memory, one pixel at a time. Upload copies bitmaps into pages, which must be
 * there before Draw names them; Draw then takes the batches in order, since later triangles blend
 * over earlier ones. Whether a pixel is inside is decided in whole numbers from snapped corners,
 * while its texture and colour are mixed in floats.
 */
#include "engine/draw/picture_surface.h"

#include <glm/vec4.hpp>

namespace mirelo {
namespace {

// Corners are snapped to this many steps a pixel, so that two triangles agree exactly on the edge they share.
constexpr std::int64_t kSteps = 256;
using Point = glm::vec<2, std::int64_t>;

Point Snap(Vec2 p) {
    // The limit keeps the products in Edge::At far inside 64 bits. A position of 10.5 becomes
    // 2688.
    const auto snap = [](float value) { return std::llround(std::clamp(value, -1e5f, 1e5f) * kSteps); };
    return {snap(p.x), snap(p.y)};
}

// Twice the area of the triangle that a pixel's centre makes with an edge; a pixel on the edge belongs to one side.
struct Edge {
    // Two triangles on either side of an edge run along it in opposite directions, so just one
    // gets a `least` of 0 and takes the pixels exactly on it. Otherwise a seam would be left blank
    // or blended twice.
    Edge(Point from, Point to)
        : from(from), along(to - from), least(along.y < 0 || (along.y == 0 && along.x > 0) ? 0 : 1) {}
    std::int64_t At(Point p) const { return along.x * (p.y - from.y) - along.y * (p.x - from.x); }

    // Declared ahead of `least`, which is worked out from `along`.
    Point from, along;
    std::int64_t least;
};

glm::vec4 Parts(Pixel p) {
    return {p.r, p.g, p.b, p.a};
}

glm::vec4 Sample(const Bitmap& page, Vec2 uv) {
    // Pixel centres lie at halves. The upper limit leaves a right-hand neighbour to read: on a
    // page 8 wide, u stops at 6.999, so x is at most 6.
    const float u = std::clamp(uv.x * page.size.x - 0.5f, 0.f, page.size.x - 1.001f);
    const float v = std::clamp(uv.y * page.size.y - 0.5f, 0.f, page.size.y - 1.001f);
    const int x = static_cast<int>(u), y = static_cast<int>(v);
    const float fx = u - x, fy = v - y;
    const Pixel *upper = &page.At(x, y), *lower = upper + page.size.x;
    return (Parts(upper[0]) * (1 - fx) + Parts(upper[1]) * fx) * (1 - fy) +
           (Parts(lower[0]) * (1 - fx) + Parts(lower[1]) * fx) * fy;
}

}  // namespace

void PictureSurface::Upload(int page, glm::ivec2 corner, const Bitmap& bitmap) {
    while (std::ssize(pages) <= page) pages.emplace_back(PageSize());
    // The bitmap has to fit in the page at `corner`, as rows are copied without a check.
    for (int y = 0; y < bitmap.size.y; ++y) {
        std::copy_n(&bitmap.At(0, y), bitmap.size.x, &pages[page].At(corner.x, corner.y + y));
    }
}

void PictureSurface::Draw(const DrawList& list) {
    std::ranges::fill(picture.pixels, Pixel{0, 0, 0, 255});
    for (const DrawList::Batch& batch : list.batches) {
        // Cutting the clip to the picture keeps FillTriangle from writing outside it.
        const Rect clip = batch.clip.Intersect({{0, 0}, picture.size});
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
            const auto corner = [&](int n) { return &list.vertices[list.indices[i + n]]; };
            FillTriangle(pages[batch.page], clip, corner(0), corner(1), corner(2));
        }
    }
}

void PictureSurface::FillTriangle(const Bitmap& page, const Rect& clip, const Vertex* a, const Vertex* b,
                                  const Vertex* c) {
    std::int64_t area = Edge(Snap(a->position), Snap(b->position)).At(Snap(c->position));
    // Corners in one line fill nothing, and would divide by zero below.
    if (area == 0) return;
    // Swapping two corners makes the inside positive for the three edges, so mirrored quads are
    // filled too.
    if (area < 0) std::swap(b, c), area = -area;
    const Point pa = Snap(a->position), pb = Snap(b->position), pc = Snap(c->position);
    // Each edge is named for the corner opposite, whose weight is the edge's value divided by the
    // area.
    const Edge facingA(pb, pc), facingB(pc, pa), facingC(pa, pb);

    const auto [left, right] = std::minmax({a->position.x, b->position.x, c->position.x});
    const auto [top, bottom] = std::minmax({a->position.y, b->position.y, c->position.y});
    const Rect box = clip.Intersect({{left, top}, {right, bottom}});
    if (box.Empty()) return;

    const float perArea = 1.f / static_cast<float>(area);
    const glm::vec4 colorA = Parts(a->color) / 255.f, colorB = Parts(b->color) / 255.f,
                    colorC = Parts(c->color) / 255.f;
    for (int y = static_cast<int>(box.min.y); y < box.max.y; ++y) {
        for (int x = static_cast<int>(box.min.x); x < box.max.x; ++x) {
            // In snapped steps, the centre of pixel 3 is 3 * 256 + 128 = 896.
            const Point centre = Point(x, y) * kSteps + kSteps / 2;
            const std::int64_t ea = facingA.At(centre), eb = facingB.At(centre), ec = facingC.At(centre);
            if (ea < facingA.least || eb < facingB.least || ec < facingC.least) continue;

            const float wb = static_cast<float>(eb) * perArea, wc = static_cast<float>(ec) * perArea;
            const glm::vec4 source = Sample(page, a->uv + (b->uv - a->uv) * wb + (c->uv - a->uv) * wc) *
                                     (colorA + (colorB - colorA) * wb + (colorC - colorA) * wc);
            Pixel& target = picture.At(x, y);
            // Over a target of 100, a source of 128 gives 178 with alpha 128, and 228 with alpha
            // 0, which only adds light. The 0.5 rounds, since the cast below cuts off, and the
            // clamp there catches sums above 255.
            const glm::vec4 mixed = source + Parts(target) * (1 - source.a / 255) + 0.5f;
            const auto byte = [](float part) { return static_cast<std::uint8_t>(std::clamp(part, 0.f, 255.f)); };
            target = {byte(mixed.r), byte(mixed.g), byte(mixed.b), 255};
        }
    }
}

}  // namespace mirelo
