/*
 * Describes the two water skills as data, sprites first and then particles, around the effect's
 * origin. In kIceSpike the tier 2 spears and splashes are timed to each other: the spears at -200
 * and 200 end their fall at 0.2 and 0.16 + 0.2 = 0.36 seconds, and the splashes near them start at
 * 0.16 and 0.32, each 0.04 earlier. Change the stagger of one and the other has to follow. The
 * shards wait until 0.55 seconds, when the middle spike, which lasts 0.7 and fades over its last
 * 0.25, is already breaking up.
 */
#include "battle/effects/effect_look.h"
#include "battle/effects/effect_palette.h"
#include "battle/effects/skill_looks.h"

namespace mirelo::looks {

// clang-format off
const EffectLook kIceSpike{
    {{.tier = 3, .sprite = "Fx_rays", .seconds = 0.75f, .at = {0, -340}, .size = 1.6f, .from = {0.3f, 0.3f}, .spin = -60,
      .color = kIce.WithAlpha(0.6f), .blend = Blend::Add},
     {.sprite = "Fx_magic_circle", .seconds = 0.8f, .size = 1.1f, .from = {0.3f, 0.3f}, .swell = 0.2f, .spin = -160,
      .flat = 0.26f, .color = kSea},
     {.tier = 3, .sprite = "Fx_geyser", .delay = 0.08f, .seconds = 0.65f, .at = {-270, 0}, .size = 0.85f,
      .from = {0.6f, 0}, .to = {0.5f, 1.1f}, .quiver = 0.04f, .copies = 2, .step = {540, 0}},
     {.tier = 2, .sprite = "Fx_water_spear", .seconds = 0.2f, .at = {-200, -1000}, .by = {0, 900}, .ease = Ease::Linear,
      .size = 0.8f, .turn = 90, .fade = 0.1f, .copies = 3, .step = {200, 0}, .stagger = 0.08f},
     {.tier = 1, .sprite = "Fx_ice_spike", .delay = 0.06f, .seconds = 0.65f, .at = {-110, 10}, .size = 0.68f,
      .from = {0.6f, 0}, .swell = 0.2f, .turn = -26, .fade = 0.25f},
     {.tier = 1, .sprite = "Fx_ice_spike", .delay = 0.1f, .seconds = 0.61f, .at = {110, 10}, .size = 0.72f,
      .from = {0.6f, 0}, .swell = 0.2f, .turn = 24, .fade = 0.25f},
     {.sprite = "Fx_ice_spike", .seconds = 0.7f, .at = {0, 16}, .size = 1.1f, .from = {0.6f, 0.1f}, .swell = 0.18f,
      .fade = 0.25f},
     {.tier = 2, .sprite = "Fx_splash", .delay = 0.16f, .seconds = 0.4f, .at = {-210, 20}, .size = 0.6f,
      .from = {0.4f, 0.1f}, .to = {1.2f, 0.8f}, .copies = 2, .step = {420, 0}, .stagger = 0.16f},
     {.sprite = "Fx_flare", .delay = 0.1f, .seconds = 0.35f, .at = {0, -560}, .size = 0.8f, .from = {0, 0}, .to = {0, 0},
      .spin = 90}},
    {{.at = {0, -30},
      .style = {.sprite = "Fx_droplet", .count = 8, .cone = 120, .speed = {700, 1100}, .gravity = {0, 3200},
                .size = {28, 46}}},
     {.at = {0, -220},
      .style = {.sprite = "Fx_shard", .count = 12, .delay = 0.55f, .life = {0.3f, 0.45f}, .area = {160, 340},
                .speed = {300, 700}, .gravity = {0, 1800}, .size = {26, 52}, .spin = 500, .color = kIce}},
     {.tier = 2, .at = {0, -320},
      .style = {.sprite = "Fx_spark", .count = 14, .spreadSeconds = 0.45f, .area = {640, 560}, .speed = {30, 90},
                .size = {36, 76}, .growth = 0.2f}}}};

// The sprites share one length of 1.5 seconds and have no delay, so the swell appears and goes as
// a single body at whichever tier. The spears alone have a `by`; the waves keep their places
// around the origin, the smaller ones trailing at -640 and, at tier 3, -1080. The droplets are
// fitted to the same length: born over 1 second and living at most 0.5, the last is gone at 1.5.
// The large waves start at 0.3 or 0.4 of their height but at full width, so they rise out of the
// ground.
const EffectLook kTidalWave{
    {{.tier = 3, .sprite = "Fx_wave", .seconds = 1.5f, .at = {-330, -10}, .size = 1.3f, .from = {1, 0.4f}, .swell = 0.2f,
      .quiver = 0.012f, .color = kIce.WithAlpha(0.85f)},
     {.tier = 2, .sprite = "Fx_water_spear", .seconds = 1.5f, .at = {-80, -700}, .by = {700, 0}, .size = 0.8f,
      .copies = 3, .step = {210, 170}},
     {.sprite = "Fx_wave", .seconds = 1.5f, .at = {0, 30}, .size = 0.92f, .from = {1, 0.3f}, .swell = 0.2f,
      .quiver = 0.015f},
     {.tier = 1, .sprite = "Fx_wave", .seconds = 1.5f, .at = {-640, 50}, .size = 0.58f, .quiver = 0.025f},
     {.tier = 3, .sprite = "Fx_wave", .seconds = 1.5f, .at = {-1080, 50}, .size = 0.7f, .quiver = 0.025f},
     {.tier = 1, .sprite = "Fx_splash", .seconds = 1.5f, .at = {340, 40}, .size = 0.65f, .quiver = 0.1f}},
    {{.at = {180, -440},
      .style = {.sprite = "Fx_droplet", .count = 24, .spreadSeconds = 1, .life = {0.35f, 0.5f}, .area = {240, 160},
                .direction = -20, .cone = 120, .speed = {400, 900}, .gravity = {0, 2400}, .size = {26, 48}}},
     {.tier = 2, .at = {-400, -140},
      .style = {.sprite = "Fx_bubble", .count = 30, .spreadSeconds = 0.9f, .area = {500, 300}, .direction = -80,
                .cone = 20, .speed = {1200, 1900}, .size = {40, 90}}}}};
// clang-format on

}  // namespace mirelo::looks
