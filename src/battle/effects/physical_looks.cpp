/*
 * Describes two attack skills as plain data, a list of sprites and then a list of particles,
 * placed around the effect's origin with negative Y upwards. Entries without a tier form the
 * weakest variant, so they have to carry the blow alone. In kHeavyStrike the timing hangs on the
 * middle sword, which falls from -640 by 660 to 20 in 0.12 seconds, while the crack, the shockwave
 * and the rocks begin at 0.08, just before it lands. The side swords follow, ending their fall at
 * 0.16 + 0.16 = 0.32 and 0.22 + 0.18 = 0.4 seconds.
 */
#include "battle/effects/effect_look.h"
#include "battle/effects/effect_palette.h"
#include "battle/effects/skill_looks.h"

namespace mirelo::looks {

// clang-format off
const EffectLook kHeavyStrike{
    {{.tier = 3, .sprite = "Fx_rays", .delay = 0.08f, .seconds = 0.7f, .at = {0, -400}, .size = 1.7f,
      .from = {0.3f, 0.3f}, .spin = 50, .color = kPaleGold.WithAlpha(0.8f)},
     {.sprite = "Fx_crack", .delay = 0.08f, .seconds = 0.75f, .from = {0.3f, 0.3f}, .swell = 0.12f},
     {.tier = 1, .sprite = "Fx_shockwave", .delay = 0.08f, .seconds = 0.45f, .size = 1.3f, .from = {0.2f, 0.2f},
      .swell = 1, .fade = 0.6f},
     {.tier = 3, .sprite = "Fx_giant_sword", .delay = 0.16f, .seconds = 0.6f, .at = {-680, -800}, .by = {450, 820},
      .travel = 0.16f, .ease = Ease::InQuad, .size = 0.7f, .turn = -22, .fade = 0.25f},
     {.tier = 3, .sprite = "Fx_giant_sword", .delay = 0.22f, .seconds = 0.54f, .at = {680, -800}, .by = {-450, 820},
      .travel = 0.18f, .ease = Ease::InQuad, .size = 0.7f, .turn = 22, .fade = 0.25f},
     {.tier = 2, .sprite = "Fx_beam", .seconds = 0.5f, .size = 2.2f, .to = {0.1f, 1}, .color = kPaleGold.WithAlpha(0.7f),
      .blend = Blend::Add},
     {.sprite = "Fx_giant_sword", .seconds = 0.75f, .at = {0, -640}, .by = {0, 660}, .travel = 0.12f,
      .ease = Ease::InQuad, .size = 0.9f, .fade = 0.25f},
     {.tier = 2, .sprite = "Fx_rock_spikes", .delay = 0.12f, .seconds = 0.6f, .at = {-200, 20}, .size = 0.7f,
      .from = {0.7f, 0}, .swell = 0.2f, .fade = 0.25f, .copies = 2, .step = {400, 0}},
     {.sprite = "Fx_hit", .delay = 0.08f, .seconds = 0.22f, .at = {0, -40}, .size = 1.4f, .from = {0.3f, 0.3f}}},
    {{.style = {.sprite = "Fx_rock", .count = 8, .delay = 0.08f, .cone = 120, .speed = {700, 1200},
                .gravity = {0, 3600}, .size = {30, 60}, .spin = 500}},
     {.tier = 1, .at = {0, -40},
      .style = {.sprite = "Fx_streak", .count = 10, .delay = 0.08f, .life = {0.25f, 0.35f}, .cone = 170,
                .speed = {1400, 2100}, .drag = 3, .size = {120, 220}, .facesItsWay = true, .color = kPaleGold}}}};

// The large waves stay in place while rows of blades sweep across them. The four tier 2 blades are
// 180 apart in height, from -620 down to -80, and start 0.04 seconds after one another, so the
// last starts at 0.05 + 3 * 0.04 = 0.17. The tier 3 row reaches furthest in time, to 0.2 + 0.12 +
// 1 = 1.32 seconds. The sparks, born over 0.7 seconds and living at most 0.45, are gone by 1.15,
// before the waves end at 1.2.
const EffectLook kSwordWave{
    {{.tier = 3, .sprite = "Fx_glow", .seconds = 1.2f, .at = {0, -320}, .size = 4.4f, .color = kGold.WithAlpha(0.6f),
      .blend = Blend::Add},
     {.tier = 3, .sprite = "Fx_sword_wave", .seconds = 1.2f, .at = {-150, -400}, .size = 1.75f, .from = {0.4f, 0.4f},
      .swell = 0.15f},
     {.tier = 1, .sprite = "Fx_sword_wave", .delay = 0.06f, .seconds = 1.1f, .at = {-170, -230}, .by = {-90, 0},
      .size = 0.85f, .color = kWhite.WithAlpha(0.6f), .copies = 2, .step = {-170, 0}, .stagger = 0.07f},
     {.sprite = "Fx_sword_wave", .seconds = 1.2f, .at = {0, -250}, .size = 1.1f, .from = {0.4f, 0.4f}, .swell = 0.12f,
      .quiver = 0.02f},
     {.tier = 2, .sprite = "Fx_blade", .delay = 0.05f, .seconds = 1.1f, .at = {-420, -620}, .by = {500, 0}, .size = 0.85f,
      .copies = 4, .step = {40, 180}, .stagger = 0.04f},
     {.tier = 3, .sprite = "Fx_blade", .delay = 0.2f, .seconds = 1, .at = {-760, -720}, .by = {400, 0}, .size = 0.85f,
      .copies = 4, .step = {-40, 190}, .stagger = 0.04f}},
    {{.at = {60, -250},
      .style = {.sprite = "Fx_speed_line", .count = 16, .spreadSeconds = 0.7f, .life = {0.2f, 0.3f}, .area = {80, 480},
                .direction = -90, .cone = 0, .speed = {1200, 1800}, .size = {260, 420}, .color = kPaleGold}},
     {.tier = 1, .at = {80, 0},
      .style = {.sprite = "Fx_spark", .count = 24, .spreadSeconds = 0.7f, .life = {0.3f, 0.45f}, .direction = -70,
                .cone = 30, .speed = {1200, 2000}, .size = {36, 70}, .growth = 0.3f, .color = kGold}}}};
// clang-format on

}  // namespace mirelo::looks
