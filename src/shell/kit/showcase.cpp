/*
 * Composes a floating picture before rays and sparkles, and a tiled backdrop that drifts across
 * its parent.
 */
#include "shell/kit/showcase.h"

#include "core/pattern_anim.h"
#include "engine/motion/particles.h"
#include "shell/kit/cells.h"

namespace mirelo::kit {
namespace {

constexpr float kPictureSide = 340, kRaysSide = 560, kHeight = 440;

// The clock is set here because this style goes directly into a ParticleSystem, not through
// Particles, which would set it.
constexpr ParticleStyle kSparkles{.sprite = "Fx_spark",
                                  .count = 9,
                                  .loops = true,
                                  .life = {0.9f, 1.6f},
                                  .area = {640, 300},
                                  .cone = 30,
                                  .speed = {20, 50},
                                  .size = {30, 64},
                                  .growth = 0.2f,
                                  .color = kText,
                                  .endColor = kMain,
                                  .clock = Clock::Real};

}  // namespace

Widget Showcase(Widget picture, Field<Node> glow) {
    // The glow is bound to the inner Stack, so switching it off leaves the picture. The fixed
    // height keeps the layout from moving when that happens.
    return Stack(Stack(Rays(kRaysSide), Make<ParticleSystem>(kSparkles)).Bind(glow),
                 Bobbing(Stack(std::move(picture))).Size(kPictureSide))
        .Height(kHeight);
}

Widget Wallpaper() {
    return Widget()
        .With<Image>(FindSprite("Kit_wallpaper"), Image::Mode::Tiled)
        .With<PatternAnim>(PatternAnim::eDirection::rightAndTop, 0.08f)
        .Colored(kMuted.WithAlpha(0.06f))
        .Cover();
}

}  // namespace mirelo::kit
