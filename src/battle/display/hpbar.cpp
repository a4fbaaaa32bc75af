#include "battle/display/hpbar.h"

#include "shell/kit/basics.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

constexpr float kCatchUp = 0.1f;
constexpr Vec3 kOffScreen{10000, 10000, 0};

}  // namespace

void Hpbar::Build() {
    const bool isHero = kind == Kind::Character;
    // A wave monster's bar is squeezed to a third, so its ends are barely rounded.
    kit::Rounded(kit::kInk, 12)
        .Size(isHero ? 180 : 380, 30)
        .Pad(Insets{isHero ? 5.f : 9.f, 5, isHero ? 5.f : 9.f, 5})
        .Add(kit::Rounded(kit::kText, 8).Bind(FIELD(FollowingGauge)),
             kit::Rounded(isHero ? kit::kConfirm : kit::kDanger, 8).Bind(FIELD(HpGauge)))
        .Into(node());
}

void Hpbar::OnEnable() {
    node().position = kOffScreen;
}

void Hpbar::FixedUpdate() {
    FollowingGauge->fillAmount += (HpGauge->fillAmount - FollowingGauge->fillAmount) * kCatchUp;
}

// After the camera has moved: any earlier, and the bar would trail its figure by a frame.
void Hpbar::LateUpdate() {
    if (!TargetObject) return;
    node().position = Vec3(MainScene::Instance().WorldToOverlay(TargetObject->WorldPosition()) + Offset, 0);
}

}  // namespace mirelo
