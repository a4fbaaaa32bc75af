/*
 * Builds a ribbon under a splash's node and takes the splash away again after a fixed time.
 * BuildRibbon ties a tween to the ribbon that plays once the ribbon is shown, while OnEnable
 * clears the sibling nodes and starts HideSoon, which ends the tween and deactivates the node.
 * HideSoon uses Animation after its wait, so BuildRibbon must have run by then.
 */
#include "battle/display/splashes.h"

#include "core/wait_cache.h"
#include "engine/motion/particles.h"
#include "shell/kit/basics.h"

namespace mirelo {
namespace {

constexpr float kSplashSeconds = 1.5f;

ParticleStyle Confetti(Color color) {
    return {.sprite = "Fx_confetti",
            .count = 24,
            .life = {0.9f, 1.4f},
            .area = {700, 60},
            .cone = 150,
            .speed = {500, 1200},
            .drag = 2,
            .gravity = {0, 700},
            .size = {28, 46},
            .spin = 500,
            .color = color};
}

}  // namespace

void Splash::BuildRibbon(std::string_view sprite, std::string_view key) {
    Node& ribbon = kit::Picture(sprite).Size(1000, 290).Add(kit::Banner(key).Size(700, 110)).Into(node());
    Tween sweep(ribbon);
    sweep.ScaleTo(1, 0.3f, Ease::OutBack).From(0.3f).With().FadeTo(1, 0.1f).From(0);
    // The way in takes 0.3 s and the way out 0.2 s, so a hold of 1.5 - 0.5 = 1 s makes the tween
    // last as long as kSplashSeconds.
    sweep.Wait(kSplashSeconds - 0.5f).FadeTo(0, 0.2f).With().ScaleTo(1.12f, 0.2f);
    Animation = &ribbon.Add<TweenAnimation>(sweep, TweenAnimation::Trigger::WhenShown);
}

void Splash::OnEnable() {
    // They share one place, and a strong hero fells a boss before its warning is over.
    for (Node* other : node().Parent()->Children()) {
        if (other != &node()) other->SetActive(false);
    }
    StartSequence(HideSoon());
}

Sequence Splash::HideSoon() {
    co_await WaitCache::WaitSeconds(kSplashSeconds);
    Animation->Complete();
    node().SetActive(false);
}

void RegionClearSplash::Build() {
    Particle = &node().Add<ParticleSystem>(Confetti(kit::kMain));
    for (const Color color : {kit::kDanger, kit::kInfo}) node().Add<ParticleSystem>(Confetti(color));
    BuildRibbon("Splash_region", "splash_regionclear");
}

}  // namespace mirelo
