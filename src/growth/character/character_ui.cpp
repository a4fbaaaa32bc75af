/*
 * Draws the hero on a lit stand and passes animation and weapon changes on to its figure. Build
 * must come first, as it creates the figure that the other methods use.
 */
#include "growth/character/character_ui.h"

#include "battle/figures/figure.h"
#include "battle/hero/character.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

constexpr float kShownAttackSpeed = 1.5f;
// The stand's offset is 76 / 2 - 62 = -24, which brings its middle to -62, the offset of the
// figure, so the hero stands at the centre of the disc.
constexpr float kLightSide = 520, kStandWidth = 400, kStandHeight = 76, kFeetAboveEdge = 62;

}  // namespace

void CharacterUI::Build() {
    Widget stand = Widget().With<Image>(FindSprite("Fx_magic_circle"), Image::Mode::Stretch).Colored(kit::kMain);
    kit::Rounded(kit::kInk)
        .Add(kit::Icon("Fx_glow", kLightSide).Colored(kit::kInfo).Float(kCentre), kit::Rays(kLightSide, kit::kInfo),
             stand.Size(kStandWidth, kStandHeight).Float(kBottom, {0, kStandHeight / 2 - kFeetAboveEdge}),
             Embed(FIELD(figure), "hero", Clock::Real).Size(0).Float(kBottom, {0, -kFeetAboveEdge}))
        .Into(node());
}

void CharacterUI::UIInit(int characterIndex) {
    SetCharacterAnimation("frontidle");
    index = characterIndex;
    figure->SetWeaponGrade(EquippedWeaponGrade());
}

void CharacterUI::SetCharacterAnimation(std::string_view trigger) {
    // Only "attack1" is played at attackSpeed, which stays 1 until SetCharacterStats is called.
    figure->Play(trigger, trigger == "attack1" ? attackSpeed : 1);
}

void CharacterUI::SetCharacterStats() {
    attackSpeed = kShownAttackSpeed;
    figure->SetWeaponGrade(EquippedWeaponGrade());
}

}  // namespace mirelo
