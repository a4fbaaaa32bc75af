/*
 * Builds one scaled variant of the look for each tier, all of them inactive, so nothing is seen
 * until ShowTier picks one and switches off the others.
 */
#include "battle/effects/skill_effect_controller.h"

#include "battle/effects/effect_look.h"

namespace mirelo {
namespace {

constexpr float kTierSizes[kEffectTierCount] = {0.66f, 0.75f, 0.84f, 0.93f};

}  // namespace

void SkillEffectController::Build() {
    for (int tier = 0; tier < kEffectTierCount; ++tier) {
        Node& variant = node().AddChild("EffectTier");
        variant.SetActive(false);
        variant.scale = Vec2(kTierSizes[tier]);
        variant.Add<EffectPicture>(look, tier);
        EffectTier[tier] = &variant;
    }
    node().Add<EffectLife>(look.Seconds());
}

// A tier out of range matches no variant and hides them all.
void SkillEffectController::ShowTier(int tier) {
    for (int i = 0; i < kEffectTierCount; ++i) EffectTier[i]->SetActive(i == tier);
}

}  // namespace mirelo
