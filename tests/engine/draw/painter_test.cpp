/*
 * Draws small scenes through a Painter into a picture in memory and checks the pixels that come
 * out. A test hangs nodes into the engine's scene, runs frames only where something has to move,
 * and then has the scene drawn before it reads a colour. The tests of reading ahead write sprite
 * files of their own and spoil them, so that a correct colour proves the pixels were read earlier.
 */
#include <chrono>
#include <fstream>

#include <gmock/gmock.h>
#include <zstd.h>

#include "engine/base/missing.h"
#include "engine/draw/picture_surface.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/particles.h"
#include "engine/motion/screen_effect.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/screen.h"
#include "engine/ui/widget.h"

namespace mirelo {
namespace {

// A pixel is ten canvas units.
struct Drawing : testing::Test {
    // The screen and the surface get the same size. The canvas is then 1440 by 2560 units, and
    // pixel (72, 128) is its middle, where the nodes without a position of their own appear.
    Drawing() {
        Screen::Instance().Resize({144, 256});
        surface.Resize({144, 256});
    }
    // Draws anew on each call, so changes to the nodes show at once, but no engine time passes.
    Pixel At(int x, int y) {
        painter.DrawScene();
        return surface.Picture().At(x, y);
    }
    // Alpha is left out of the sum because an empty picture is opaque black, not transparent.
    long LitPixels() {
        painter.DrawScene();
        return std::ranges::count_if(surface.Picture().pixels, [](Pixel p) { return p.r + p.g + p.b > 0; });
    }

    Engine engine;
    // The painter is built from the surface, so the surface has to be declared first.
    PictureSurface surface;
    Painter painter{surface};
};

TEST_F(Drawing, ATranslucentBoxIsEvenAcrossTheSeamsOfItsTriangles) {
    Make<Box>(kWhite.WithAlpha(0.5f), 100.f).Size(1003).Into(engine.Scene());
    painter.DrawScene();
    // The box reaches from 21.85 to 122.15 across and from 77.85 to 178.15 down, and the loop
    // stays inside that. Half-transparent white over black gives 128; a pixel drawn by two
    // triangles would come to about 191, and one drawn by neither would stay 0.
    for (int y = 82; y < 174; ++y) {
        for (int x = 32; x < 112; ++x) ASSERT_NEAR(surface.Picture().At(x, y).r, 128, 1) << x << "," << y;
    }
    // This pixel is within the box's square but outside its rounded corner.
    EXPECT_EQ(At(22, 78).r, 0);
}

TEST_F(Drawing, AFillCoversItsShare) {
    Box& box = *Make<Box>(kWhite).Size(1000).Into(engine.Scene()).Get<Box>();
    for (const auto fill : {Graphic::Fill::Horizontal, Graphic::Fill::Vertical, Graphic::Fill::Radial}) {
        // The box is 100 by 100 pixels, so 0.75 of it is 7500. An amount above 1 counts as full
        // and NaN as empty; the tolerance of 60 leaves room for pixels cut by a slanted radial
        // edge.
        for (const auto& [amount, pixels] : {std::pair{0.f, 0}, {0.75f, 7500}, {3.f, 10000}, {NAN, 0}}) {
            box.fill = fill;
            box.fillAmount = amount;
            EXPECT_NEAR(LitPixels(), pixels, 60);
        }
    }
}

TEST_F(Drawing, AMaterialTintsAndFlashesTheSpritesBelowIt) {
    Node& figure = engine.Scene().AddChild();
    Material& material = figure.Add<Material>();
    figure.AddChild().Add<SpriteRenderer>(FindSprite("Icon_Gold"));
    const Pixel plain = At(72, 128);
    EXPECT_GT(plain.r, plain.b + 50);
    material.flash = kWhite;
    EXPECT_EQ(At(72, 128), (Pixel{255, 255, 255, 255}));
    // The flash is still on, and the tint works on the flashed colour: white becomes pure green.
    // In the opposite order the pixel would stay white.
    material.tint = {0, 1, 0, 1};
    EXPECT_EQ(At(72, 128), (Pixel{0, 255, 0, 255}));
}

TEST_F(Drawing, SpritesBoxesTextAndLightShareOneDrawCall) {
    Grid(8, Repeat(40,
                   [](int i) {
                       // Each cell mixes what could split a batch: a plain box, one of two
                       // sprites, text in several scripts ending in an incomplete UTF-8 sequence,
                       // and a glow that is added instead of blended.
                       return Make<Box>(kWhite, 20.f)
                           .Add(Make<Image>(FindSprite(i % 2 ? "Icon_Gem" : "Kit_lock")),
                                Make<Label>().Edit<Label>([](Label& label) { label.SetText("a용あ\xC3"); }),
                                Make<SpriteRenderer>(FindSprite("Fx_glow"), kWhite, Blend::Add));
                   }))
        .Into(engine.Scene());
    painter.DrawScene();
    EXPECT_EQ(painter.DrawCalls(), 1);
}

TEST_F(Drawing, BurstsTrailsAndScreenEffectsShowAndThenEnd) {
    Node& burst = Make<ParticleSystem>(ParticleStyle{.sprite = "Fx_glow"}).Hidden().Into(engine.Scene());
    Node& flash = Make<ScreenEffect>(ScreenEffect::Kind::Damage).Hidden().Into(engine.Scene());
    Node& trail = Make<TrailRenderer>(FindSprite("Fx_trail"), kWhite, 80.f, 0.3f).Hidden().Into(engine.Scene());
    for (Node* effect : {&burst, &flash, &trail}) {
        effect->SetActive(true);
        // The node moves 250 units in five frames, since a trail has nothing to show while its
        // node stands still.
        for (int frame = 0; frame < 5; ++frame) effect->position.x += 50, engine.Frame();
        EXPECT_GT(LitPixels(), 0) << effect->name;
        engine.RunSeconds(1);
        EXPECT_EQ(LitPixels(), 0) << effect->name;
    }
    EXPECT_FALSE(flash.IsActive());
}

TEST(Sprites, NamesAreUniqueAndAnUnknownOneIsReported) {
    for (const SpriteAtlas& atlas : SpriteAtlases()) {
        // Comparing addresses finds duplicates: a name leads to one sprite, so the other one of
        // that name would fail here.
        for (const Sprite& sprite : atlas.sprites) EXPECT_EQ(FindSprite(sprite.name), &sprite) << sprite.name;
    }
    EXPECT_EQ(FindSprite("Nothing"), nullptr);
    EXPECT_THAT(TakeMissing(), testing::Contains("sprite Nothing"));
}

// A sprite of one colour, 160 units a side, whose file holds only its pixels reduced by 4 (400 units are 40 pixels).
struct AheadSprite {
    explicit AheadSprite(const std::string& name)
        : file(std::filesystem::path(testing::TempDir()) / (name + ".sprites")),
          atlas{{}, file},
          sprite{.name = name, .atlas = &atlas, .size = {160, 160}} {
        const std::vector<Pixel> pixels(40 * 40, kColour);
        std::string packed(ZSTD_compressBound(pixels.size() * sizeof(Pixel)), '\0');
        packed.resize(ZSTD_compress(packed.data(), packed.size(), pixels.data(), pixels.size() * sizeof(Pixel), 1));
        // Index 2 stands for a reduction by 2 to the power of 2, which makes 160 units 40 pixels.
        // The other lengths stay 0, as the file holds no other reduction.
        sprite.pixelsLength[2] = packed.size();
        std::ofstream(file, std::ios::binary) << packed;
    }
    void Spoil() const { std::ofstream(file, std::ios::binary) << "gone"; }

    static constexpr Pixel kColour{200, 100, 50, 255};
    // The atlas is built from the path and the sprite points to the atlas beside it, so the order
    // of these members matters and the object must stay in place while its sprite is in use.
    std::filesystem::path file;
    SpriteAtlas atlas;
    Sprite sprite;
};

// A hidden screen's sprites, in its switched-off parts as well, are read ahead at the size at which they are then
// shown, whether the screen was shown and laid out before or never: the file that held them is spoilt by then. The
// walk leaves it hidden and laid out as it would be.
TEST_F(Drawing, AHiddenScreenIsReadAheadAtTheSizeItIsShownAt) {
    constexpr Pixel kBlack{0, 0, 0, 255};
    const AheadSprite fresh("Ahead"), shownBefore("AheadAgain");
    for (const AheadSprite* ahead : {&fresh, &shownBefore}) {
        Node& screen = engine.Scene().AddChild();
        // Only the fresh screen is hidden before the first drawing; the other is drawn once while
        // active. Both pictures are black, because the tab is hidden either way.
        if (ahead == &fresh) screen.SetActive(false);
        Node& tab = Widget().Hidden().Add(Make<Image>(&ahead->sprite).Size(400)).Into(screen);
        EXPECT_EQ(At(72, 128), kBlack);
        screen.SetActive(false);
        painter.NoteAhead(screen);
        painter.ReadAhead(std::chrono::steady_clock::now() + std::chrono::seconds(5));
        ahead->Spoil();
        EXPECT_FALSE(tab.IsActive());
        EXPECT_EQ(At(72, 128), kBlack);

        screen.SetActive(true);
        tab.SetActive(true);
        EXPECT_EQ(At(72, 128), AheadSprite::kColour) << ahead->sprite.name;
        // The 40 pixels around 72 run from 52 to 92, so 53 is just inside the image and 51 just
        // outside.
        EXPECT_EQ(At(53, 128), AheadSprite::kColour);
        EXPECT_EQ(At(51, 128), kBlack);
        EXPECT_THAT(TakeMissing(), testing::IsEmpty());
        screen.Destroy();
    }
}

// A screen that is hidden by a holder, not by itself, shows after the walk as it stood before: here its image stays
// in the middle of its column, which the walk had given to a banner.
TEST_F(Drawing, AScreenHiddenByItsHolderIsLaidOutAsBeforeTheWalkWhenShown) {
    Node& holder = engine.Scene().AddChild();
    Node& screen = Widget().Flows(Flow::Column).Into(holder);
    // While hidden, the banner takes no room in the column and the image is centred. A layout left
    // over from the walk, with the banner counted, would push the image away from the middle.
    Widget().Hidden().Size(1440, 1000).Into(screen);
    Make<Image>(FindSprite("Icon_Gold")).Size(400).Into(screen);
    const Pixel middle = At(72, 128);
    EXPECT_NE(middle, (Pixel{0, 0, 0, 255}));
    holder.SetActive(false);
    painter.NoteAhead(screen);
    holder.SetActive(true);
    EXPECT_EQ(At(72, 128), middle);
}

}  // namespace
}  // namespace mirelo
