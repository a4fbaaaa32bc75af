#include "battle/display/notices.h"

#include "battle/display/splashes.h"
#include "shell/kit/simple_message.h"
#include "shell/main_scene.h"
#include "shell/main_screen/measures.h"

namespace mirelo {
namespace {

// Between the two small buttons at either end of the verge, with air on both sides.
constexpr float kBesideSmallButtons = 360;
constexpr Vec2 kOverTheTalk{0, -110}, kOverTheTaunt{0, -230};

Widget AboveFootLine(Widget widget, float height) {
    return widget.Align(kBottom).Margin(Insets{0, 0, 0, kFootLine + height});
}

}  // namespace

Widget MainScene::MakeNotices() {
    Widget splashes = Stack(Make<mirelo::SplashBossWarning>()
                                .Bind(FIELD(SplashBossWarning))
                                .With<KeptClearOfToasts>()
                                .Offset(kOverTheTalk)
                                .Hidden(),
                            Make<StageClearSplash>().Bind(FIELD(SplashStageClear)).Hidden(),
                            Make<RegionClearSplash>().Bind(FIELD(SplashRegionClear)).Hidden(),
                            Make<DefeatSplash>().Bind(FIELD(SplashDefeated)).Offset(kOverTheTaunt).Hidden());
    // On the verge over the skill bar, beside the marbles: the air belongs to the numbers and the bubbles.
    Widget skill = Embed(FIELD(_SkillActiveSplash))
                       .Align(kBottom)
                       .Margin(Insets{kBesideSmallButtons, 0, kBesideSmallButtons, kDockHeight + 14});
    return Widget("Notices").Add(std::move(skill), AboveFootLine(Embed(FIELD(_RegionClearInfo)), 800),
                                 AboveFootLine(std::move(splashes), 520));
}

}  // namespace mirelo
