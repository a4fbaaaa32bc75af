/*
 * Describes small combat effects as constant data: strokes, which are single animated sprites, and
 * sprays of particles. EffectPicture draws the strokes in the order listed, so a later one covers
 * an earlier one. Fields left out keep the defaults of Stroke, such as a swell of 0.3 and a fade
 * of 0.4, so changing those defaults changes these looks too.
 */
#include "battle/effects/combat_looks.h"

#include "battle/effects/effect_look.h"
#include "battle/effects/effect_palette.h"

namespace mirelo::looks {

// clang-format off
const EffectLook kHit{
    {{.sprite = "Fx_hit", .seconds = 0.2f, .size = 0.62f, .from = {0.4f, 0.4f}, .to = {1.15f, 1.15f}, .spin = 140}},
    {{.style = {.sprite = "Fx_spark", .count = 5, .life = {0.18f, 0.3f}, .direction = 60, .cone = 170,
                .speed = {600, 1100}, .drag = 6, .size = {34, 58}, .growth = 0.3f, .color = kPaleGold}}}};

// The poof is listed after the ring and so covers it. With a fade of 0.55 it stays opaque until
// 45% of its 0.42 s, about 0.19 s, and its negative y carries it upward.
const EffectLook kDeath{
    {{.sprite = "Fx_ring", .seconds = 0.3f, .size = 1.1f, .from = {0.2f, 0.2f}, .swell = 1, .fade = 0.8f},
     {.sprite = "Fx_poof", .seconds = 0.42f, .by = {0, -40}, .size = 0.8f, .from = {0.4f, 0.4f}, .to = {1.15f, 1.15f},
      .spin = 50, .fade = 0.55f}},
    {{.style = {.sprite = "Fx_star", .count = 5, .life = {0.35f, 0.5f}, .cone = 150, .speed = {600, 950},
                .gravity = {0, 2400}, .size = {34, 52}, .spin = 400, .color = kGold}}}};

// With no sprays, EffectPicture adds no particle nodes for this look.
const EffectLook kLootFlash{
    {{.sprite = "Fx_flare", .seconds = 0.3f, .size = 0.9f, .from = {0.2f, 0.2f}, .to = {0.3f, 0.3f},
      .color = kPaleGold, .blend = Blend::Add}}, {}};

// A swell of 1 makes the ring spread for its whole life instead of popping up and then changing
// towards its end proportions.
const EffectLook kMarbleStart{
    {{.sprite = "Fx_ring", .seconds = 0.3f, .size = 0.5f, .from = {0.2f, 0.2f}, .swell = 1, .fade = 0.8f}}, {}};

// It turns from -35 degrees by 300 * 0.2 = 60, so it ends at 25 degrees.
const EffectLook kSlash{
    {{.sprite = "Fx_slash", .seconds = 0.2f, .at = {50, -100}, .by = {50, 10}, .size = 0.8f, .from = {0.7f, 0.8f},
      .turn = -35, .spin = 300, .fade = 0.6f}}, {}};

const EffectLook kHeal{
    {{.sprite = "Fx_ring", .seconds = 0.5f, .size = 0.9f, .from = {0.3f, 0.3f}, .swell = 1, .flat = 0.28f,
      .color = kLeaf, .fade = 0.7f}},
    {{.at = {0, -110},
      .style = {.sprite = "Fx_plus", .count = 4, .spreadSeconds = 0.25f, .life = {0.4f, 0.55f}, .area = {220, 160},
                .cone = 0, .speed = {220, 340}, .size = {36, 56}, .color = kPaleLeaf, .endColor = kLeaf}}}};

// The dust outlasts the ring, 0.55 s against 0.4 s, and grows past its full size to 1.3 times the
// width.
const EffectLook kLanding{
    {{.sprite = "Fx_ring", .seconds = 0.4f, .size = 1.9f, .from = {0.2f, 0.2f}, .swell = 1, .flat = 0.22f, .fade = 0.8f},
     {.sprite = "Fx_landing_dust", .seconds = 0.55f, .from = {0.3f, 0.5f}, .to = {1.3f, 1.1f}, .fade = 0.6f}},
    {{.style = {.sprite = "Fx_rock", .count = 6, .life = {0.35f, 0.5f}, .cone = 130, .speed = {500, 800},
                .gravity = {0, 2800}, .size = {18, 32}, .spin = 400}}}};

const EffectLook kLevelUp{
    {{.sprite = "Fx_aura", .seconds = 0.7f, .size = 0.85f, .from = {0.3f, 0.3f}}},
    {{.at = {0, -60},
      .style = {.sprite = "Fx_spark", .count = 10, .spreadSeconds = 0.3f, .life = {0.35f, 0.5f}, .area = {280, 120},
                .cone = 0, .speed = {500, 900}, .size = {30, 60}, .growth = 0.4f, .color = kPaleGold}}}};

// Made to be held with Ending::Stays: the shield reaches full size after 0.3 of its 1 s and stops
// there, while the quiver goes on because it follows age, and the bubbles loop.
const EffectLook kWaterShield{
    {{.sprite = "Fx_shield", .seconds = 1, .at = {0, -110}, .size = 0.92f, .from = {0.2f, 0.2f}, .quiver = 0.006f}},
    {{.at = {0, -60},
      .style = {.sprite = "Fx_bubble", .count = 4, .loops = true, .life = {1.2f, 1.6f}, .area = {340, 120}, .cone = 20,
                .speed = {90, 160}, .size = {22, 44}}}}};

// The second swirl starts 0.25 s after the first and ends at 0.25 + 0.6 = 0.85 s, before the
// circle is gone at 0.95 s.
const EffectLook kLightHeal{
    {{.sprite = "Fx_magic_circle", .seconds = 0.95f, .from = {0.2f, 0.2f}, .spin = 120, .flat = 0.28f, .color = kLeaf},
     {.sprite = "Fx_beam", .seconds = 0.9f, .size = 1.9f, .from = {0.1f, 1}, .to = {0.4f, 1},
      .color = kLeaf.WithAlpha(0.55f), .blend = Blend::Add},
     {.sprite = "Fx_swirl", .seconds = 0.6f, .at = {0, -20}, .by = {0, -340}, .size = 0.85f, .to = {0.5f, 0.5f},
      .spin = 600, .flat = 0.3f, .copies = 2, .stagger = 0.25f}},
    {{.at = {0, -80},
      .style = {.sprite = "Fx_leaf", .count = 10, .spreadSeconds = 0.35f, .life = {0.45f, 0.6f}, .area = {300, 120},
                .cone = 40, .speed = {400, 700}, .size = {40, 64}, .spin = 360}}}};
// clang-format on

}  // namespace mirelo::looks
