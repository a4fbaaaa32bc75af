#include "engine/draw/texture_cache.h"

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

}  // namespace
}  // namespace mirelo
