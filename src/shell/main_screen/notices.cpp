#include "battle/display/notices.h"

#include "battle/display/splashes.h"
#include "shell/main_scene.h"
#include "shell/main_screen/measures.h"

namespace mirelo {
namespace {

constexpr float kBesideMarbles = 360;
constexpr Vec2 kOverTheTalk{0, -110}, kOverTheTaunt{0, -230};

Widget AboveFootLine(Widget widget, float height) {
    return widget.Align(kBottom).Margin(Insets{0, 0, 0, kFootLine + height});
}

}  // namespace

Widget MainScene::MakeNotices() {
    Widget splashes =
        Stack(Make<mirelo::SplashBossWarning>().Bind(FIELD(SplashBossWarning)).Offset(kOverTheTalk).Hidden(),
              Make<StageClearSplash>().Bind(FIELD(SplashStageClear)).Hidden(),
              Make<RegionClearSplash>().Bind(FIELD(SplashRegionClear)).Hidden(),
              Make<DefeatSplash>().Bind(FIELD(SplashDefeated)).Offset(kOverTheTaunt).Hidden());
    // On the verge over the skill bar, beside the marbles: the air belongs to the numbers and the bubbles.
    Widget skill =
        Embed(FIELD(_SkillActiveSplash)).Align(kBottom).Margin(Insets{kBesideMarbles, 0, 0, kDockHeight + 14});
    return Widget("Notices").Add(std::move(skill), AboveFootLine(Embed(FIELD(_RegionClearInfo)), 800),
                                 AboveFootLine(std::move(splashes), 520));
}

}  // namespace mirelo
