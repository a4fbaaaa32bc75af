/*
 * Describes two fire effects as constant data, with strokes and sprays that join in from the tier
 * they name, on top of those of the lower tiers. Order in the list is the drawing order, not the
 * order in time, which the delays set. In kFlamePillar the middle pillar rises at once, the tier 2
 * pair follows at 0.08 s at x -180 and -180 + 360 = 180, and the tier 3 pair at 0.16 s at -330 and
 * 330. Pillars start with little or no height and end thin and stretched, so they shoot up and
 * then narrow away.
 */
#include "battle/effects/effect_look.h"
#include "battle/effects/effect_palette.h"
#include "battle/effects/skill_looks.h"

namespace mirelo::looks {

// clang-format off
const EffectLook kFlamePillar{
    {{.tier = 3, .sprite = "Fx_rays", .seconds = 0.7f, .at = {0, -380}, .size = 1.6f, .from = {0.3f, 0.3f}, .spin = 70,
      .color = kGold.WithAlpha(0.85f)},
     {.sprite = "Fx_magic_circle", .seconds = 0.8f, .size = 1.1f, .from = {0.3f, 0.3f}, .swell = 0.2f, .spin = 160,
      .flat = 0.26f, .color = kFlame},
     {.tier = 3, .sprite = "Fx_fire_pillar", .delay = 0.16f, .seconds = 0.6f, .at = {-330, 0}, .size = 0.5f,
      .from = {0.6f, 0}, .to = {0.3f, 1.2f}, .quiver = 0.06f, .copies = 2, .step = {660, 0}},
     {.tier = 2, .sprite = "Fx_fire_pillar", .delay = 0.08f, .seconds = 0.65f, .at = {-180, 0}, .size = 0.72f,
      .from = {0.6f, 0}, .to = {0.3f, 1.2f}, .quiver = 0.06f, .copies = 2, .step = {360, 0}},
     {.sprite = "Fx_fire_pillar", .seconds = 0.7f, .size = 1.1f, .from = {0.6f, 0.1f}, .to = {0.25f, 1.25f},
      .swell = 0.22f, .quiver = 0.07f},
     {.tier = 1, .sprite = "Fx_ring", .seconds = 0.45f, .at = {0, -60}, .by = {0, -560}, .size = 1.1f,
      .to = {0.5f, 0.5f}, .flat = 0.28f, .color = kPaleGold, .copies = 3, .stagger = 0.12f},
     {.tier = 1, .sprite = "Fx_flame", .delay = 0.05f, .seconds = 0.6f, .at = {-190, 30}, .size = 0.55f, .from = {0, 0},
      .to = {0.5f, 0.2f}, .quiver = 0.1f, .copies = 2, .step = {380, 0}},
     {.tier = 2, .sprite = "Fx_explosion", .seconds = 0.3f, .at = {0, -110}, .size = 0.8f, .from = {0.3f, 0.3f},
      .to = {1.2f, 1.2f}, .fade = 0.6f}},
    {{.at = {0, -120},
      .style = {.sprite = "Fx_ember", .count = 12, .spreadSeconds = 0.35f, .area = {260, 200}, .cone = 40,
                .speed = {500, 1100}, .size = {40, 80}, .growth = 0.4f}},
     {.tier = 3, .at = {0, -200},
      .style = {.sprite = "Fx_fireball", .count = 8, .spreadSeconds = 0.15f, .life = {0.6f, 0.75f}, .cone = 70,
                .speed = {1300, 1700}, .gravity = {0, 3800}, .size = {130, 190}, .facesItsWay = true}}}};

// Each falling stroke is paired with an explosion by numbers that must change together. The
// fireballs start at x -480, -250 and -20 and fall by {480, 800} in 0.18 s, reaching x 0, 230 and
// 460; their explosions share the step and stagger and start at 0.16 s, just before the impact.
// The tier 2 meteors land at 0.12 + 0.26 = 0.38 s, with explosions from 0.36 s, and the big one at
// 0.64 s, with its blast from 0.62 s. The turn of 59 degrees is the slope of the fall, atan(800 /
// 480), so a new direction needs a new turn.
const EffectLook kMeteorShower{
    {{.tier = 3, .sprite = "Fx_magic_circle", .seconds = 1, .at = {-220, -860}, .size = 2.1f, .from = {0.3f, 0.3f},
      .swell = 0.15f, .spin = 90, .flat = 0.3f, .color = kFlame},
     {.tier = 1, .sprite = "Fx_fire_wall", .delay = 0.16f, .seconds = 0.95f, .at = {240, 10}, .size = 0.95f,
      .from = {0.7f, 0}, .to = {1, 0.2f}, .quiver = 0.03f},
     {.sprite = "Fx_fireball", .seconds = 0.18f, .at = {-480, -860}, .by = {480, 800}, .ease = Ease::Linear,
      .size = 0.9f, .turn = 59, .fade = 0.05f, .copies = 3, .step = {230, 0}, .stagger = 0.11f},
     {.sprite = "Fx_explosion", .delay = 0.16f, .seconds = 0.36f, .at = {0, -90}, .size = 0.62f, .from = {0.3f, 0.3f},
      .to = {1.2f, 1.2f}, .spin = 60, .copies = 3, .step = {230, 0}, .stagger = 0.11f},
     {.tier = 2, .sprite = "Fx_meteor", .delay = 0.12f, .seconds = 0.26f, .at = {-460, -1000}, .by = {570, 950},
      .ease = Ease::Linear, .size = 0.62f, .turn = 59, .fade = 0.05f, .copies = 2, .step = {280, 0}, .stagger = 0.12f},
     {.tier = 2, .sprite = "Fx_explosion", .delay = 0.36f, .seconds = 0.38f, .at = {110, -110}, .size = 0.8f,
      .from = {0.3f, 0.3f}, .to = {1.2f, 1.2f}, .spin = -60, .copies = 2, .step = {280, 0}, .stagger = 0.12f},
     {.tier = 3, .sprite = "Fx_meteor", .delay = 0.26f, .seconds = 0.38f, .at = {-480, -1300}, .by = {700, 1170},
      .ease = Ease::Linear, .size = 1.25f, .turn = 59, .fade = 0.05f},
     {.tier = 3, .sprite = "Fx_shockwave", .delay = 0.62f, .seconds = 0.45f, .at = {220, 0}, .size = 1.7f,
      .from = {0.2f, 0.2f}, .swell = 1, .fade = 0.6f},
     {.tier = 3, .sprite = "Fx_explosion", .delay = 0.62f, .seconds = 0.45f, .at = {220, -200}, .size = 1.3f,
      .from = {0.4f, 0.4f}, .to = {1.15f, 1.15f}, .fade = 0.55f}},
    {{.at = {230, -60},
      .style = {.sprite = "Fx_ember", .count = 16, .spreadSeconds = 0.4f, .delay = 0.16f, .area = {620, 60}, .cone = 80,
                .speed = {400, 1000}, .size = {40, 80}, .growth = 0.4f}},
     {.tier = 2, .at = {240, -60},
      .style = {.sprite = "Fx_rock", .count = 10, .spreadSeconds = 0.3f, .delay = 0.36f, .area = {360, 0}, .cone = 100,
                .speed = {800, 1300}, .gravity = {0, 3600}, .size = {34, 64}, .spin = 500}}}};
// clang-format on

}  // namespace mirelo::looks
