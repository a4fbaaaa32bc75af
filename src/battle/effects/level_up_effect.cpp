/*
 * Plays two tweens side by side whenever the node is enabled, a pillar that springs open and an
 * arrow that climbs, both fading out. Build keeps the two animations, which OnEnable needs in
 * order to restart them.
 */
#include "battle/effects/level_up_effect.h"

#include "battle/effects/combat_looks.h"
#include "battle/effects/effect_look.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/tween.h"

namespace mirelo {

void LevelUpEffect::Build() {
    node().Add<EffectPicture>(looks::kLevelUp);
    node().Add<EffectLife>(looks::kLevelUp.Seconds());

    Node& pillar = node().AddChild("Pillar");
    pillar.Add<SpriteRenderer>(FindSprite("Fx_level_pillar"), kWhite.WithAlpha(0.7f));
    // The scaling ends at 0.2 seconds and the fade at 0.7. InQuad holds the light back from fading
    // early: halfway through, 1 - 0.5 * 0.5 = 0.75 is left.
    Anim1 = &pillar.Add<TweenAnimation>(Tween(pillar)
                                            .ScaleTo(0.9f, 0.2f, Ease::OutBack)
                                            .From({0.4, 0.1, 0})
                                            .With()
                                            .FadeTo(0, 0.7f, Ease::InQuad)
                                            .From(1));

    Node& arrow = node().AddChild("Arrow");
    arrow.Add<SpriteRenderer>(FindSprite("Fx_level_arrow"));
    arrow.scale = Vec2(0.7f);
    Anim2 = &arrow.Add<TweenAnimation>(
        Tween(arrow).MoveTo({0, 2.3, 0}, 0.7f).From({0, 1.3, 0}).With().FadeTo(0, 0.7f, Ease::InQuad).From(1));
}

void LevelUpEffect::OnEnable() {
    Anim1->Restart();
    Anim2->Restart();
}

}  // namespace mirelo
