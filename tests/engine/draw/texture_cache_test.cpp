#include "engine/draw/texture_cache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mirelo {
namespace {

struct NotingSurface : Surface {
    void Upload(int page, glm::ivec2 corner, const Bitmap& bitmap) override {
        lastPage = std::max(lastPage, page);
        uploads.push_back({corner, corner + bitmap.size});
    }
    void Draw(const DrawList&) override {}

    int lastPage = 0;
    std::vector<Rect> uploads;
};

TEST(TextureCacheTest, FillsOnePageWithoutOverlapsAndEmptiesItRatherThanBeginAnother) {
    NotingSurface surface;
    TextureCache cache(surface);
    int radius = 0;
    for (int picture = 0; !cache.MakeRoom(); ++picture) {
        cache.BeginPicture();
        radius = 1 + picture * 37 % 400;
        cache.OfDisc(radius);
    }
    EXPECT_EQ(surface.lastPage, 0);
    EXPECT_EQ(cache.OfDisc(radius).page, 0);
    surface.uploads.pop_back();

    const Rect page{{0, 0}, kPageSize};
    ASSERT_GT(surface.uploads.size(), 20u);
    for (size_t i = 0; i < surface.uploads.size(); ++i) {
        const Rect& plot = surface.uploads[i];
        EXPECT_EQ(plot.Intersect(page), plot);
        for (size_t j = 0; j < i; ++j) EXPECT_TRUE(plot.Intersect(surface.uploads[j]).Empty());
    }
}

// Atlases are decoded between two attempts at a picture, and a failure to read one must reach the caller.
TEST(TextureCacheTest, AsksForAnAtlasInOneAttemptAndReportsOneThatCannotBeRead) {
    NotingSurface surface;
    TextureCache cache(surface);
    const std::filesystem::path directory = ::testing::TempDir();
    SpriteAtlas one{directory / "absent.png", {}}, other{directory / "also_absent.png", {}};
    const Sprite sprite{.name = "Ghost", .atlas = &one, .corner = {0, 0}, .size = {8, 8}};
    const Sprite another{.name = "Shade", .atlas = &other, .corner = {0, 0}, .size = {8, 8}};

    cache.BeginPicture();
    EXPECT_TRUE(cache.OfSprite(sprite, 1, SpriteLook::Plain).uv.Empty());
    EXPECT_TRUE(cache.OfSprite(another, 1, SpriteLook::Plain).uv.Empty());
    EXPECT_TRUE(surface.uploads.empty());
    EXPECT_THROW(
        try { cache.MakeRoom(); } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr("absent.png"));
            throw;
        },
        std::runtime_error);
}

}  // namespace
}  // namespace mirelo
