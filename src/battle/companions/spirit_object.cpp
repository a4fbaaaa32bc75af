/*
 * Shows one spirit as a figure with a coloured glow, both chosen by kind when it is built, and
 * passes animation triggers on to that figure.
 */
#include "battle/companions/spirit_object.h"

#include "battle/figures/figure.h"
#include "engine/draw/sprite_renderer.h"

namespace mirelo {
namespace {

struct SpiritLook {
    const char* figure;
    Color aura;
};
// Indexed by kind with no range check, so the order must match the kinds PetManager passes: 0, 1
// and 2.
constexpr SpiritLook kLooks[] = {{"wolf", Color::Hex(0x7CDCFF, 0.8f)},
                                 {"death", Color::Hex(0xA96BFF, 0.8f)},
                                 {"dragon", Color::Hex(0xFFC933, 0.8f)}};

constexpr float kSize = 0.76f;

}  // namespace

void SpiritObject::Build() {
    node().SetChildSpace(Space::Canvas);
    node().scale = Vec2(kSize);
    Node& aura = node().AddChild("Aura");
    aura.position.y = -70;
    aura.scale = Vec2(1.3f);
    aura.Add<SpriteRenderer>(FindSprite("Fx_glow"), kLooks[kind].aura);
    figure = &node().AddChild("Figure").Add<Figure>(kLooks[kind].figure);
}

void SpiritObject::SetSpiritAnimation(std::string_view trigger) {
    figure->Play(trigger);
}

}  // namespace mirelo
