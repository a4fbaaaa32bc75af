#include "growth/character/character_ui.h"

#include "battle/figures/figure.h"
#include "growth/slots/item_slot.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

constexpr int kWeaponPart = 0;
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

void CharacterUI::UIInit() {
    figure->Play("frontidle");
    figure->SetWeaponGrade(EquippedGrade(kWeaponPart));
}

}  // namespace mirelo
