/*
 * Describes two one-shot effects for each attribute, the flight of the spit and its burst. One
 * recipe serves all four attributes, which differ in their sprites and in one colour. The
 * descriptions are built on first use and kept, and the two public functions pick one by attribute
 * and turn it into a template.
 */
#include "dungeon/monsters/spit_looks.h"

#include "battle/effects/effect_look.h"
#include "battle/effects/effect_palette.h"

namespace mirelo {
namespace {

// Measured from the landing point, where the effect stands.
constexpr Vec2 kMouth{110, -540};
constexpr float kHeading = -78;  // the gobs are drawn flying left

struct Spit {
    EffectLook flight, burst;
};

// clang-format off
Spit MakeSpit(const char* gob, const char* splash, const char* drop, Color color) {
    // The gobs start at kMouth and move by -kMouth, so (110, -540) ends at (0, 0), the landing
    // point. Changing one without the other would make them miss it.
    return {
        {{{.sprite = "Fx_flare", .seconds = 0.4f, .at = kMouth, .size = 1.3f, .from = {0.2f, 0.2f}, .color = color,
           .blend = Blend::Add},
          {.sprite = gob, .seconds = 0.18f, .at = kMouth, .by = -kMouth, .ease = Ease::Linear, .size = 0.95f,
           .from = {0.3f, 0.3f}, .turn = kHeading, .fade = 0.12f, .copies = 5, .step = {-8, 0}, .stagger = 0.055f}}, {}},
        {{{.sprite = "Fx_ring", .seconds = 0.4f, .size = 1.7f, .from = {0.2f, 0.2f}, .swell = 1, .color = color,
           .fade = 0.8f},
          {.sprite = splash, .seconds = 0.4f, .size = 0.75f, .from = {0.3f, 0.3f}, .to = {1.2f, 1.2f}, .fade = 0.6f}},
         {{.style = {.sprite = drop, .count = 10, .life = {0.35f, 0.55f}, .cone = 170, .speed = {500, 950},
                     .gravity = {0, 2200}, .size = {30, 58}, .spin = 300}}}}};
}
// clang-format on

const Spit& SpitOf(int attribute) {
    // Built once, at the first call. The position in the array is the attribute's number, so the
    // order matters.
    static const Spit spits[] = {
        MakeSpit("Spit_0", "Fx_hit", "Fx_rock", looks::kPaleGold),
        MakeSpit("Spit_1", "Fx_explosion", "Fx_ember", looks::kFlame),
        MakeSpit("Spit_2", "Fx_splash", "Fx_droplet", looks::kSea),
        MakeSpit("Spit_3", "Fx_swirl", "Fx_leaf", looks::kLeaf),
    };
    // An attribute outside 0 to 3 falls back to the first look: both -1 and 4 give entry 0.
    return spits[attribute >= 0 && attribute < std::ssize(spits) ? attribute : 0];
}

}  // namespace

Template SpitFlightOf(int attribute) {
    return OneShotEffect("SpitFlight", SpitOf(attribute).flight);
}

Template SpitBurstOf(int attribute) {
    return OneShotEffect("SpitEffect", SpitOf(attribute).burst);
}

}  // namespace mirelo
