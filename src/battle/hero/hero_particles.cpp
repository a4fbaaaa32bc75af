/*
 * Builds the hero's particle effects as child nodes of the ground or the weapon. Each builder
 * hands its name, position and style to AddHidden, which makes the node, leaves it inactive and
 * returns it, so the caller has to activate it when the effect is due. The ground hit is a burst,
 * while the dust, the speed lines and the blade's aura loop.
 */
#include "battle/hero/hero_particles.h"

#include "battle/effects/effect_palette.h"
#include "engine/motion/particles.h"

namespace mirelo {
namespace {

constexpr Color kDust = Color::Hex(0xFFF6E0, 0.7f);

// The position is relative to the parent and gets a depth of 0.
Node& AddHidden(Node& parent, const char* name, Vec2 position, const ParticleStyle& style) {
    Node& node = parent.AddChild(name);
    node.SetActive(false);
    node.position = Vec3(position, 0);
    node.Add<ParticleSystem>(style);
    return node;
}

}  // namespace

// clang-format off
Node& AddGroundHit(Node& ground) {
    // Designated initializers have to keep the order in which ParticleStyle declares its fields;
    // those left out take their defaults.
    return AddHidden(ground, "GroundHit", {0, -10},
                     {.sprite = "Fx_puff", .count = 8, .life = {0.5f, 0.8f}, .area = {300, 16}, .cone = 170,
                      .speed = {80, 220}, .drag = 3, .size = {44, 72}, .growth = 1.5f, .color = kDust});
}

Node& AddRunningDust(Node& ground) {
    return AddHidden(ground, "RunBaseEffect", {-50, -12},
                     {.sprite = "Fx_puff", .count = 5, .loops = true, .life = {0.34f, 0.46f}, .area = {30, 10},
                      .direction = -80, .cone = 16, .speed = {420, 560}, .size = {30, 48}, .growth = 1.8f, .spin = 120,
                      .color = kDust});
}

Node& AddSpeedLines(Node& ground) {
    // With a cone of 0 the lines do not fan out; the tall area is what spreads them.
    return AddHidden(ground, "RunAccelEffect", {40, -170},
                     {.sprite = "Fx_speed_line", .count = 7, .loops = true, .life = {0.22f, 0.32f}, .area = {160, 300},
                      .direction = -90, .cone = 0, .speed = {1300, 1900}, .size = {160, 280}, .color = kDust});
}

// `attribute` indexes kMotes unchecked, so it has to be from 0 to 3.
Node& AddBladeAura(Node& weapon, int attribute) {
    struct Mote { const char* sprite; Color color; };
    // The spark takes its tint from here; the other sprites are given plain white.
    static constexpr Mote kMotes[] = {
        {"Fx_spark", looks::kPaleGold}, {"Fx_ember", kWhite}, {"Fx_droplet", kWhite}, {"Fx_leaf", kWhite}};
    return AddHidden(weapon, "PassiveSkillEffect", {0, -110},
                     {.sprite = kMotes[attribute].sprite, .count = 4, .loops = true, .life = {0.5f, 0.75f},
                      .area = {24, 130}, .direction = -60, .cone = 120, .speed = {50, 120}, .size = {24, 40},
                      .growth = 0.4f, .spin = 160, .color = kMotes[attribute].color});
}
// clang-format on

}  // namespace mirelo
