#include <gmock/gmock.h>

#include "engine/draw/picture_surface.h"

namespace mirelo {
namespace {

constexpr glm::ivec2 kPicture{64, 48};

// A picture drawn from a textured page, with an opaque panel over the middle of layers that lie under it in every way.
struct Covers : testing::Test {
    Covers() {
        surface.ResizePages({16, 16});
        Bitmap page({16, 16});
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const auto alpha = static_cast<std::uint8_t>(40 + 13 * x + 3 * y);
                page.At(x, y) = {static_cast<std::uint8_t>(alpha * x / 16), static_cast<std::uint8_t>(alpha / 2),
                                 static_cast<std::uint8_t>(alpha * y / 16), alpha};
            }
        }
        page.At(0, 0) = page.At(1, 0) = page.At(0, 1) = page.At(1, 1) = {255, 255, 255, 255};
        surface.Upload(0, {0, 0}, page);
    }

    // Corners from the top left around; `turned` spins it a little about its centre.
    void Add(Rect rect, Pixel top, Pixel bottom, Rect uv = {{0.1f, 0.1f}, {0.9f, 0.9f}}, float turned = 0) {
        if (list.batches.empty() || list.batches.back().clip != clip)
            list.batches.push_back({0, clip, static_cast<int>(list.indices.size()), 0});
        const int first = static_cast<int>(list.vertices.size());
        const Vec2 centre = rect.Centre();
        const auto place = [&](Vec2 p) {
            const Vec2 d = p - centre;
            return centre + Vec2(d.x * std::cos(turned) - d.y * std::sin(turned),
                                 d.x * std::sin(turned) + d.y * std::cos(turned));
        };
        list.vertices.push_back({place(rect.min), top, uv.min});
        list.vertices.push_back({place({rect.max.x, rect.min.y}), top, {uv.max.x, uv.min.y}});
        list.vertices.push_back({place(rect.max), bottom, uv.max});
        list.vertices.push_back({place({rect.min.x, rect.max.y}), bottom, {uv.min.x, uv.max.y}});
        list.indices.insert(list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        list.batches.back().indexCount += 6;
    }

    const Bitmap& Drawn(const DrawList& drawn) {
        surface.Resize(kPicture);
        surface.Draw(drawn);
        return surface.Picture();
    }

    // The quads left whose middle lies in the cover.
    long InsideCover(const DrawList& drawn) const {
        long inside = 0;
        for (size_t index = 0; index < drawn.indices.size(); index += 6) {
            Vec2 sum{};
            for (int corner = 0; corner < 4; ++corner) sum += drawn.vertices[drawn.indices[index] + corner].position;
            inside += cover.Contains(sum / 4.f);
        }
        return inside;
    }

    PictureSurface surface;
    DrawList list;
    Rect clip{{0, 0}, kPicture};
    const Rect cover{{12, 10}, {52, 40}};
};

constexpr Pixel kSolid{90, 60, 150, 255};
constexpr Rect kWhiteTexel{{1 / 16.f, 1 / 16.f}, {1 / 16.f, 1 / 16.f}};

TEST_F(Covers, WhatAnOpaquePanelHidesIsLeftOutAndThePictureStaysTheSame) {
    const Rect whole{{0, 0}, kPicture};
    Add(whole, {30, 40, 60, 255}, {30, 40, 60, 255});              // a sky
    Add(whole.Inset(2.3f), {60, 30, 20, 120}, {60, 30, 20, 120});  // a dim layer, textured
    Add(whole.Inset(4), {80, 80, 80, 128}, {16, 16, 16, 32});      // a fade whose cut corners fall between shades
    Add(whole.Inset(6), {0, 0, 0, 0}, {0, 0, 0, 0}, kWhiteTexel);  // nothing
    Add({{8, 6}, {30, 30}}, {200, 100, 0, 0}, {200, 100, 0, 0});   // light added
    Add({{20, 20}, {30, 30}}, {255, 255, 255, 255}, {255, 255, 255, 255});  // wholly under the panel
    Add({{4, 4}, {24, 24}}, {70, 70, 70, 200}, {70, 70, 70, 200}, {{0.2f, 0.2f}, {0.8f, 0.8f}}, 0.3f);  // turned
    clip = {{0, 0}, {40, 48}};
    Add(whole.Inset(1), {10, 90, 10, 150}, {10, 90, 10, 150});  // clipped by a batch of its own
    clip = {{0, 0}, kPicture};
    Add({cover.min - Vec2(0.4f), cover.max + Vec2(0.6f)}, kSolid, kSolid, kWhiteTexel);
    list.covers.push_back({cover, static_cast<int>(list.indices.size()) - 6});
    Add({{30, 30}, {60, 46}}, {120, 20, 20, 140}, {120, 20, 20, 140});  // over the panel

    DrawList culled = list;
    LeaveOutCovered(culled);
    const Bitmap before = Drawn(list);
    const std::vector<Pixel> expected = before.pixels;
    const Bitmap& after = Drawn(culled);
    for (int y = 0; y < kPicture.y; ++y) {
        for (int x = 0; x < kPicture.x; ++x) {
            const Pixel was = expected[static_cast<size_t>(y) * kPicture.x + x], is = after.At(x, y);
            for (const auto& [a, b] : {std::pair(was.r, is.r), {was.g, is.g}, {was.b, is.b}, {was.a, is.a}})
                ASSERT_NEAR(a, b, 1) << x << "," << y;
        }
    }
    // A piece samples its texture at points computed anew, which may round a shade by one.
    // Under the panel only the fade and the turned quad are left, beside the panel and what lies over it.
    EXPECT_EQ(InsideCover(list), 10);
    EXPECT_EQ(InsideCover(culled), 4);
    EXPECT_EQ(culled.batches.size(), 3);
    EXPECT_TRUE(culled.covers.empty());
}

TEST_F(Covers, AListWithoutCoversIsLeftAsItIs) {
    Add({{0, 0}, kPicture}, {30, 40, 60, 255}, {30, 40, 60, 255});
    Add({{10, 10}, {50, 40}}, kSolid, kSolid, kWhiteTexel);
    DrawList same = list;
    LeaveOutCovered(same);
    EXPECT_EQ(same.indices, list.indices);
    EXPECT_EQ(same.vertices.size(), list.vertices.size());
}

}  // namespace
}  // namespace mirelo
