/*
 * Assembles the landscape from back to front: plain colours, the sky, then a masked layer with the
 * sun, clouds, three bands of land, the hero and the motes. The order of creation is the order of
 * drawing, so moving a line in Build changes what covers what. The motion comes from looping
 * tweens that start when their node is shown, and no update code is needed.
 */
#include "shell/loading/title_picture.h"

#include "battle/figures/figure.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/particles.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

// What a tall screen shows beyond the drawing.
constexpr Color kZenith = Color::Hex(0x3468D0), kGrass = Color::Hex(0x2F8450);
constexpr Vec3 kSunPlace{-40, -90, 0}, kHeroPlace{-200, 700, 0};
constexpr int kHeroWeaponGrade = 3;
constexpr float kCloudSeconds = 120, kSwaySeconds = 9;

constexpr ParticleStyle kMotes{.sprite = "Fx_spark",
                               .count = 18,
                               .loops = true,
                               .life = {3, 6},
                               .area = {kCanvasWidth, 1300},
                               .direction = 30,
                               .cone = 60,
                               .speed = {20, 60},
                               .size = {24, 52},
                               .spin = 40,
                               .color = kit::kText,
                               .endColor = kit::kMain.WithAlpha(0)};

Node& Place(Node& parent, std::string_view sprite, Vec3 position = {}) {
    Node& node = parent.AddChild(std::string(sprite));
    node.Add<SpriteRenderer>(FindSprite(sprite));
    node.position = position;
    return node;
}

void Repeating(Node& node, Tween tween) {
    node.Add<TweenAnimation>(tween.Loop(), TweenAnimation::Trigger::WhenShown);
}

// Nearer layers sway further, which gives the picture its depth.
Node& Swaying(Node& node, double reach) {
    // Runs from -reach to reach and back, 9 seconds each way. The loop ends where it began, so it
    // restarts after 18 seconds without a jump.
    Repeating(node, Tween(node)
                        .MoveTo({reach, 0, 0}, kSwaySeconds, Ease::InOutSine)
                        .From({-reach, 0, 0})
                        .MoveTo({-reach, 0, 0}, kSwaySeconds, Ease::InOutSine));
    return node;
}

}  // namespace

void TitlePicture::Build() {
    // Two equal halves behind the sky picture: blue shows above it and green below it when the
    // screen is taller than the canvas.
    Column(kit::Rounded(kZenith, 0).Grow(), kit::Rounded(kGrass, 0).Grow()).Gap(0).Into(node());
    Widget().With<Image>(FindSprite("Title_sky"), Image::Mode::Stretch).Height(kCanvasHeight).AlignY(0.5f).Into(node());
    Node& land = Layer().With<Mask>().Into(node());

    Node& sun = Place(land, "Title_sun", kSunPlace);
    Repeating(sun, Tween(sun).ScaleTo(1.1f, 3, Ease::InOutSine).From(1).ScaleTo(1, 3, Ease::InOutSine));

    Node& clouds = Place(land, "Title_clouds");
    // A second copy, one canvas width to the right and a child of the first, so one tween moves
    // both. When the parent reaches -kCanvasWidth, the copy stands at 0, just where the parent
    // starts again, and the restart can't be seen. Another distance or an easing that isn't linear
    // would show.
    Place(clouds, "Title_clouds", {kCanvasWidth, 0, 0});
    Repeating(clouds, Tween(clouds).MoveTo({-kCanvasWidth, 0, 0}, kCloudSeconds, Ease::Linear).From(0));

    Swaying(Place(land, "Title_far"), 6);
    Swaying(Place(land, "Title_mid"), 16);
    Node& hill = Swaying(Place(land, "Title_near"), 34);
    // Shadow and hero hang on the near hill at the same place, so they sway with it and the feet
    // stay on the ground. The shadow is added first to lie under the hero.
    Place(hill, "Shadow", kHeroPlace);
    Node& hero = hill.AddChild("Hero");
    hero.position = kHeroPlace;
    Figure& figure = hero.Add<Figure>("hero");
    figure.SetWeaponGrade(kHeroWeaponGrade);
    figure.Play("frontidle");
    land.AddChild("Motes").Add<ParticleSystem>(kMotes);
}

}  // namespace mirelo
