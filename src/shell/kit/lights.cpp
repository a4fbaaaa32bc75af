/*
 * Wraps sprites and particle systems for moments of celebration: additive light, particles on the
 * real clock, and a confetti burst made of one system for each colour.
 */
#include "shell/kit/lights.h"

#include "shell/kit/basics.h"

namespace mirelo::kit {

Widget Shining(std::string_view sprite, float side, float alpha) {
    return Icon(sprite, side).Colored(kWhite.WithAlpha(alpha)).Float(kCentre).Edit<Image>([](Image& image) {
        image.blend = Blend::Add;
    });
}

Widget Particles(ParticleStyle style) {
    // Replaces whatever clock the caller's style names, so that the particles keep moving while
    // game time stands still.
    style.clock = Clock::Real;
    return Widget().With<ParticleSystem>(style);
}

Widget Confetti() {
    Widget confetti = Layer();
    // One system has one colour, hence four of them; with 16 pieces each, a burst has 64.
    for (const Color color : {kMain, kDanger, kInfo, kConfirm}) {
        confetti.Add(Particles({.sprite = "Fx_confetti",
                                .count = 16,
                                .life = {1.3f, 2.1f},
                                .cone = 200,
                                .speed = {900, 2600},
                                .drag = 2.6f,
                                .gravity = {0, 620},
                                .size = {22, 38},
                                .spin = 520,
                                .color = color}));
    }
    return confetti;
}

}  // namespace mirelo::kit
