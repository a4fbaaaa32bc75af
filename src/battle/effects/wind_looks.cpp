/*
 * Describes the two wind skills as data, sprites first and then particles, around the effect's
 * origin. In kGaleSlash the two blades without a tier cross each other: one goes from (-150, -290)
 * to (230, -60), the other from (-150, -80) to (230, -340), and their paths meet near (13, -191),
 * close to where the cross slash flashes. `turn` has to agree with `by`, since a blade should
 * point along its path: 230 down over 380 across is about 31 degrees, hence 30, and 260 up is
 * about 34, hence -34. The blades that fly straight up are turned by -90 for the same reason.
 */
#include "battle/effects/effect_look.h"
#include "battle/effects/effect_palette.h"
#include "battle/effects/skill_looks.h"

namespace mirelo::looks {

// clang-format off
const EffectLook kGaleSlash{
    {{.tier = 3, .sprite = "Fx_rays", .seconds = 0.7f, .at = {0, -200}, .size = 1.5f, .from = {0.3f, 0.3f}, .spin = 120,
      .color = kLeaf.WithAlpha(0.7f), .blend = Blend::Add},
     {.tier = 2, .sprite = "Fx_magic_circle", .seconds = 0.7f, .size = 1.3f, .from = {0.3f, 0.3f}, .swell = 0.2f,
      .spin = 220, .flat = 0.26f, .color = kPaleLeaf},
     {.tier = 1, .sprite = "Fx_swirl", .seconds = 0.6f, .at = {0, -190}, .size = 1.15f, .from = {0.2f, 0.2f},
      .to = {1.25f, 1.25f}, .spin = 900},
     {.tier = 3, .sprite = "Fx_swirl", .delay = 0.15f, .seconds = 0.5f, .at = {-270, -480}, .size = 0.65f,
      .from = {0, 0}, .spin = 1100, .copies = 2, .step = {540, 0}, .stagger = 0.08f},
     {.sprite = "Fx_wind_blade", .seconds = 0.4f, .at = {-150, -290}, .by = {380, 230}, .size = 1.35f, .turn = 30},
     {.sprite = "Fx_wind_blade", .delay = 0.12f, .seconds = 0.4f, .at = {-150, -80}, .by = {380, -260}, .size = 1.35f,
      .turn = -34},
     {.tier = 2, .sprite = "Fx_wind_blade", .delay = 0.2f, .seconds = 0.34f, .at = {0, -150}, .by = {0, -620},
      .size = 1.2f, .turn = -90, .copies = 2, .stagger = 0.1f},
     {.tier = 3, .sprite = "Fx_wind_blade", .delay = 0.3f, .seconds = 0.42f, .at = {-60, -280}, .by = {640, 0},
      .size = 1.8f, .from = {0.6f, 0.6f}},
     {.sprite = "Fx_cross_slash", .delay = 0.14f, .seconds = 0.28f, .at = {0, -170}, .size = 1.2f, .from = {0.2f, 0.2f},
      .to = {1.3f, 1.3f}, .color = kPaleLeaf},
     {.tier = 1, .sprite = "Fx_gust", .seconds = 0.45f, .at = {-160, -420}, .by = {420, 0}, .copies = 2,
      .step = {60, 330}, .stagger = 0.12f}},
    {{.at = {0, -170},
      .style = {.sprite = "Fx_leaf", .count = 9, .spreadSeconds = 0.15f, .speed = {700, 1300}, .drag = 3,
                .size = {46, 76}, .spin = 600}},
     {.tier = 2, .at = {0, -190},
      .style = {.sprite = "Fx_streak", .count = 12, .spreadSeconds = 0.3f, .life = {0.25f, 0.35f},
                .speed = {1400, 2000}, .size = {140, 240}, .facesItsWay = true, .color = kPaleLeaf}}}};

// Everything stands around x = 100, not 0, except the two lesser funnels on either side. The six
// rings start 0.22 seconds apart and climb 640 in 0.55 at an even pace, so neighbours stay 640 *
// 0.22 / 0.55 = 256 apart, and two or three are on their way at once in the middle of the effect.
// The last ring ends at 5 * 0.22 + 0.55 = 1.65 seconds, within the 1.8 of the main funnel. The
// particles are fitted to that as well: puffs last until 1.3 + 0.45 = 1.75 at most, rocks until
// 1.1 + 0.7 = 1.8.
const EffectLook kTornado{
    {{.tier = 3, .sprite = "Fx_swirl", .seconds = 1.8f, .at = {100, -820}, .size = 2.7f, .from = {0.2f, 0.2f},
      .swell = 0.15f, .spin = 420, .flat = 0.26f, .fade = 0.2f},
     {.tier = 1, .sprite = "Fx_swirl", .seconds = 1.8f, .at = {100, 0}, .size = 1.5f, .from = {0.2f, 0.2f},
      .swell = 0.15f, .spin = 700, .flat = 0.24f, .fade = 0.2f},
     {.tier = 2, .sprite = "Fx_tornado", .delay = 0.12f, .seconds = 1.6f, .at = {340, -16}, .by = {120, 0},
      .size = 0.62f, .from = {0.1f, 0.2f}, .to = {0.7f, 1.1f}, .swell = 0.15f, .quiver = 0.08f, .fade = 0.2f},
     {.tier = 3, .sprite = "Fx_tornado", .delay = 0.2f, .seconds = 1.5f, .at = {-120, -16}, .by = {-40, 0},
      .size = 0.55f, .from = {0.1f, 0.2f}, .to = {0.7f, 1.1f}, .swell = 0.15f, .quiver = 0.08f, .fade = 0.2f},
     {.sprite = "Fx_tornado", .seconds = 1.8f, .at = {100, 16}, .from = {0.1f, 0.3f}, .to = {0.8f, 1.1f},
      .swell = 0.14f, .quiver = 0.06f, .color = kWhite.WithAlpha(0.9f), .fade = 0.2f},
     {.tier = 1, .sprite = "Fx_ring", .seconds = 0.55f, .at = {100, -60}, .by = {0, -640}, .ease = Ease::Linear,
      .size = 1.9f, .from = {0.3f, 0.3f}, .swell = 1, .flat = 0.22f, .color = kPaleLeaf, .copies = 6, .stagger = 0.22f}},
    {{.at = {100, -100},
      .style = {.sprite = "Fx_leaf", .count = 28, .spreadSeconds = 1.2f, .area = {200, 160}, .cone = 70,
                .speed = {700, 1300}, .size = {40, 70}, .spin = 700}},
     {.at = {100, 0},
      .style = {.sprite = "Fx_puff", .count = 18, .spreadSeconds = 1.3f, .life = {0.3f, 0.45f}, .cone = 190,
                .speed = {250, 450}, .size = {50, 90}, .growth = 1.4f, .color = kWhite.WithAlpha(0.8f)}},
     {.tier = 2, .at = {100, -40},
      .style = {.sprite = "Fx_rock", .count = 12, .spreadSeconds = 1.1f, .life = {0.55f, 0.7f}, .cone = 50,
                .speed = {1000, 1500}, .gravity = {0, 1400}, .size = {30, 56}, .spin = 600}}}};
// clang-format on

}  // namespace mirelo::looks
