#include "battle/display/hpbar.h"

#include "shell/kit/basics.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

constexpr float kCatchUp = 0.1f;
constexpr Vec3 kOffScreen{10000, 10000, 0};
constexpr float kFadeSeconds = 0.2f;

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
    covered = false;
    visibility = 1;
}

void Hpbar::FixedUpdate() {
    FollowingGauge->fillAmount += (HpGauge->fillAmount - FollowingGauge->fillAmount) * kCatchUp;
}

// After the camera has moved: any earlier, and the bar would trail its figure by a frame.
void Hpbar::LateUpdate() {
    if (!TargetObject) return;
    node().position = Vec3(MainScene::Instance().WorldToOverlay(TargetObject->WorldPosition()) + Offset, 0);
    if (!covered) visibility = std::min(visibility + Time::Delta() / kFadeSeconds, 1.f);
}

// A tall boss walks in at the height of the round buttons down the sides of the sky: his bar stays hidden while it
// would pass under them, and fades in once he is clear.
void Hpbar::Modify(ViewState& state) {
    covered = MainScene::Instance().UnderSideMenus(state.transform.Apply(node().LocalRect()));
    if (covered) visibility = 0;
    state.tint.a *= visibility;
}

}  // namespace mirelo
