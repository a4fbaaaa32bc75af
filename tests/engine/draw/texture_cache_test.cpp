#include "engine/draw/texture_cache.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zstd.h>

namespace mirelo {
namespace {

struct NotingSurface : Surface {
    void Upload(int page, glm::ivec2 corner, const Bitmap& bitmap) override {
        lastPage = std::max(lastPage, page);
        uploads.push_back({corner, corner + bitmap.size});
        lastUpload = bitmap;
    }
    void Draw(const DrawList&) override {}
    void MakePages(int count) override { pagesMade = std::max(pagesMade, count); }

    int lastPage = 0, pagesMade = 0;
    std::vector<Rect> uploads;
    Bitmap lastUpload;
};

// Large new pictures arrive every frame while three stay in sight: the room of those no longer shown is used again,
// and nothing that is shown is ever drawn over or moved.
TEST(TextureCacheTest, GivesTheRoomOfWhatIsNoLongerShownToWhatIsNewWithoutEmptyingThePage) {
    NotingSurface surface;
    TextureCache cache(surface);
    const int kept[] = {50, 51, 52};
    std::vector<Rect> keptPlots;
    std::vector<TextureRegion> keptRegions;
    for (int picture = 0; picture < 400; ++picture) {
        cache.BeginPicture({180, 320});
        surface.uploads.clear();
        for (size_t i = 0; i < std::size(kept); ++i) {
            const TextureRegion region = cache.OfDisc(kept[i]);
            if (picture == 0) keptRegions.push_back(region), keptPlots.push_back(surface.uploads.back());
            EXPECT_EQ(region.uv, keptRegions[i].uv);
        }
        cache.OfDisc(60 + picture % 150);
        ASSERT_FALSE(cache.MakeRoom()) << "emptied at picture " << picture;

        std::vector<Rect> shown = surface.uploads;
        if (picture > 0) shown.insert(shown.end(), keptPlots.begin(), keptPlots.end());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].Intersect({{0, 0}, surface.PageSize()}), shown[i]);
            for (size_t j = 0; j < i; ++j) EXPECT_TRUE(shown[i].Intersect(shown[j]).Empty()) << picture;
        }
    }
    EXPECT_EQ(surface.lastPage, 0);
}

// A page takes 4 bytes a pixel in the graphics driver, so a small window must not hold one made for a large one.
TEST(TextureCacheTest, SizesThePagesFromThePictureAndStartsAfreshWhenThatChanges) {
    const struct {
        glm::ivec2 picture;
        int side;
    } cases[] = {{{540, 960}, 2048},   {{540, 1260}, 2048},  {{1080, 1920}, 4096}, {{180, 320}, 1024},
                 {{2160, 3840}, 4096}, {{1440, 2560}, 4096}, {{800, 600}, 2048}};
    NotingSurface surface;
    TextureCache cache(surface);
    int before = 0;
    for (const auto& [picture, side] : cases) {
        surface.pagesMade = 0;
        cache.BeginPicture(picture);
        EXPECT_EQ(surface.PageSize(), glm::ivec2(side)) << picture.x << "x" << picture.y;
        // Both pages of the budget are made at once, not in the picture that first needs the second.
        EXPECT_EQ(surface.pagesMade, side == std::exchange(before, side) ? 0 : 2) << picture.x << "x" << picture.y;
    }

    cache.BeginPicture({540, 960});
    const TextureRegion first = cache.OfDisc(40);
    cache.BeginPicture({540, 960});
    EXPECT_EQ(cache.OfDisc(40).uv, first.uv);
    EXPECT_EQ(surface.uploads.size(), 1u);
    cache.BeginPicture({1080, 1920});
    EXPECT_EQ(cache.OfDisc(40).uv, (Rect{first.uv.min / 2.f, first.uv.max / 2.f}));
    EXPECT_EQ(surface.uploads.size(), 2u);
}

// A sprite is read on its own in the attempt that first shows it, at about the size it is shown, and its pixels are
// its whole baked ones reduced as the cache would reduce them, in each look, with the edges repeated once.
TEST(TextureCacheTest, ShowsASpriteInTheFirstAttemptWithItsBakedPixels) {
    NotingSurface surface;
    TextureCache cache(surface);
    for (const char* name : {"Map_1_far", "Icon_3000001", "Kit_stars_0", "Hero_cape"}) {
        const Sprite* sprite = FindSprite(name);
        ASSERT_NE(sprite, nullptr) << name;
        const Bitmap whole = ReadPixels(*sprite);
        for (const auto& [magnification, factor] : {std::pair(1.f, 1), std::pair(0.25f, 4), std::pair(0.1f, 8)}) {
            const Bitmap expected = whole.Reduced({0, 0}, whole.size, factor);
            // A flash and a glow want the silhouette of what was just read.
            for (const SpriteLook look : {SpriteLook::Plain, SpriteLook::Silhouette, SpriteLook::Grey}) {
                cache.BeginPicture({1080, 1920});
                EXPECT_FALSE(cache.OfSprite(*sprite, magnification, look).uv.Empty()) << name;
                EXPECT_FALSE(cache.MakeRoom());

                const Bitmap& shown = surface.lastUpload;
                ASSERT_EQ(shown.size, expected.size + 2) << name << " by " << factor;
                int differ = 0;
                for (int y = 0; y < expected.size.y; ++y) {
                    for (int x = 0; x < expected.size.x; ++x) {
                        const Pixel p = shown.At(x + 1, y + 1), bakedPixel = expected.At(x, y);
                        const bool greyed = p.r == p.g && p.g == p.b && p.a == bakedPixel.a;
                        differ += look == SpriteLook::Plain ? p != bakedPixel
                                  : look == SpriteLook::Silhouette
                                      ? p != Pixel{bakedPixel.a, bakedPixel.a, bakedPixel.a, bakedPixel.a}
                                      : !greyed;
                    }
                }
                EXPECT_EQ(differ, 0) << name << " by " << factor << " in look " << static_cast<int>(look);
                Bitmap inner(expected.size);
                for (int y = 0; y < inner.size.y; ++y) {
                    for (int x = 0; x < inner.size.x; ++x) inner.At(x, y) = shown.At(x + 1, y + 1);
                }
                EXPECT_TRUE(shown.pixels == inner.Bordered().pixels) << name << " by " << factor;
            }
        }
    }
}

// A sprite too long for a page even reduced by 8 is reduced further from the pixels baked at 8.
TEST(TextureCacheTest, ReducesASpriteTooLongForThePageFromItsMostReducedPixels) {
    Bitmap baked({1025, 2});
    for (size_t i = 0; i < baked.pixels.size(); ++i) {
        const auto a = static_cast<std::uint8_t>(i * 37 % 256);
        baked.pixels[i] = {static_cast<std::uint8_t>(a * (i % 3) / 2), static_cast<std::uint8_t>(a / 3), 0, a};
    }
    std::string packed(ZSTD_compressBound(baked.pixels.size() * sizeof(Pixel)), '\0');
    packed.resize(
        ZSTD_compress(packed.data(), packed.size(), baked.pixels.data(), baked.pixels.size() * sizeof(Pixel), 1));
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "long.sprites";
    std::ofstream(file, std::ios::binary) << packed;
    const SpriteAtlas atlas{{}, file};
    const Sprite sprite{.name = "Beam", .atlas = &atlas, .size = {8200, 16}, .pixelsLength = {0, 0, 0, packed.size()}};

    NotingSurface surface;
    TextureCache cache(surface);
    for (const SpriteLook look : {SpriteLook::Plain, SpriteLook::Silhouette}) {
        cache.BeginPicture({180, 320});
        ASSERT_EQ(surface.PageSize(), glm::ivec2(1024));
        cache.OfSprite(sprite, 1, look);
        EXPECT_FALSE(cache.MakeRoom());
        Bitmap expected = baked.Reduced({0, 0}, baked.size, 2);
        if (look == SpriteLook::Silhouette) {
            for (Pixel& p : expected.pixels) p = {p.a, p.a, p.a, p.a};
        }
        EXPECT_TRUE(surface.lastUpload.pixels == expected.Bordered().pixels);
        EXPECT_EQ(surface.lastUpload.size, glm::ivec2(515, 3));
    }
}

// A sprite of one colour whose file holds only the pixels reduced by `factor`; `Damage` spoils the file.
struct OneColourSprite {
    OneColourSprite(const char* name, glm::ivec2 size, int factor, Pixel colour)
        : file(std::filesystem::path(::testing::TempDir()) / (std::string(name) + ".sprites")),
          atlas{{}, file},
          sprite{.name = name, .atlas = &atlas, .size = size} {
        const std::vector<Pixel> pixels(
            static_cast<size_t>((size.x + factor - 1) / factor) * ((size.y + factor - 1) / factor), colour);
        std::string packed(ZSTD_compressBound(pixels.size() * sizeof(Pixel)), '\0');
        packed.resize(ZSTD_compress(packed.data(), packed.size(), pixels.data(), pixels.size() * sizeof(Pixel), 1));
        sprite.pixelsLength[std::countr_zero(static_cast<unsigned>(factor))] = packed.size();
        std::ofstream(file, std::ios::binary) << packed;
    }
    void Damage() const { std::ofstream(file, std::ios::binary) << "gone"; }

    std::filesystem::path file;
    SpriteAtlas atlas;
    Sprite sprite;
};

// What was noted and read ahead is shown without being read again, with the same pixels, in every look, until a
// round of notes passes without it. A sprite noted as another is shown is read at the reduction of that one. Nothing
// is read once the time given is over.
TEST(TextureCacheTest, ShowsWhatWasReadAheadWithoutReadingItAgainUntilItIsNoLongerNoted) {
    NotingSurface surface;
    TextureCache cache(surface);
    const auto readAll = [&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int calls = 0;
        while (cache.ReadAhead(deadline)) ++calls;
        return calls;
    };
    const Pixel colour{90, 60, 30, 120};
    const OneColourSprite noted("Noted", {64, 40}, 4, colour), alike("Alike", {50, 50}, 2, colour);
    cache.BeginPicture({540, 960});
    const Sprite* shown = FindSprite("Icon_Gem");
    ASSERT_NE(shown, nullptr);
    cache.OfSprite(*shown, 0.375f, SpriteLook::Plain);  // reduced by 2

    cache.NoteAhead(noted.sprite, 0.2f);  // reduced by 4
    cache.NoteAheadAlike(alike.sprite, *shown);
    EXPECT_TRUE(cache.ReadAhead(std::chrono::steady_clock::now() - std::chrono::seconds(1)));
    EXPECT_EQ(readAll(), 1);
    EXPECT_EQ(readAll(), 0);
    noted.Damage();
    alike.Damage();
    for (const SpriteLook look : {SpriteLook::Plain, SpriteLook::Grey}) {
        cache.OfSprite(noted.sprite, 0.2f, look);
        EXPECT_EQ(surface.lastUpload.size, glm::ivec2(18, 12));
        EXPECT_TRUE(std::ranges::all_of(surface.lastUpload.pixels, [&](Pixel p) {
            return look == SpriteLook::Plain ? p == colour : p.r == p.g && p.g == p.b && p.a == colour.a;
        }));
    }
    cache.OfSprite(alike.sprite, 0.375f, SpriteLook::Plain);
    EXPECT_EQ(surface.lastUpload.pixels, std::vector<Pixel>(27 * 27, colour));
    EXPECT_FALSE(cache.MakeRoom());

    cache.BeginRoundOfNotes();
    cache.NoteAhead(noted.sprite, 0.2f);
    cache.BeginRoundOfNotes();
    cache.BeginPicture({540, 960});
    EXPECT_NO_THROW(cache.OfSprite(noted.sprite, 0.2f, SpriteLook::Silhouette));
    EXPECT_THROW(cache.OfSprite(alike.sprite, 0.375f, SpriteLook::Silhouette), std::runtime_error);
    cache.BeginRoundOfNotes();
    cache.BeginPicture({1080, 1920});  // which empties the pages
    EXPECT_THROW(cache.OfSprite(noted.sprite, 0.2f, SpriteLook::Plain), std::runtime_error);
}

TEST(TextureCacheTest, ReportsASpriteThatCannotBeRead) {
    NotingSurface surface;
    TextureCache cache(surface);
    const std::filesystem::path directory = ::testing::TempDir();
    std::ofstream(directory / "damaged.sprites") << "not what was baked";
    SpriteAtlas absent{{}, directory / "absent.sprites"}, damaged{{}, directory / "damaged.sprites"};
    for (const SpriteAtlas* atlas : {&absent, &damaged}) {
        const Sprite sprite{.name = "Ghost", .atlas = atlas, .size = {8, 8}, .pixelsLength = {18}};
        cache.BeginPicture({540, 960});
        EXPECT_THAT([&] { cache.OfSprite(sprite, 1, SpriteLook::Plain); },
                    ::testing::ThrowsMessage<std::runtime_error>(
                        ::testing::AllOf(::testing::HasSubstr("Ghost"), ::testing::HasSubstr(atlas->pixels.string()))));
        EXPECT_TRUE(surface.uploads.empty());
    }
}

}  // namespace
}  // namespace mirelo
