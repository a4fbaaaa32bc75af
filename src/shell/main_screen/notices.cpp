#include "battle/display/notices.h"

#include "battle/display/splashes.h"
#include "shell/main_scene.h"
#include "shell/main_screen/measures.h"

namespace mirelo {
namespace {

Widget AboveFootLine(Widget widget, float height) {
    return widget.Align(kBottom).Margin(Insets{0, 0, 0, kFootLine + height});
}

}  // namespace

Widget MainScene::MakeNotices() {
    Widget splashes = Stack(Make<mirelo::SplashBossWarning>().Bind(FIELD(SplashBossWarning)).Hidden(),
                            Make<StageClearSplash>().Bind(FIELD(SplashStageClear)).Hidden(),
                            Make<RegionClearSplash>().Bind(FIELD(SplashRegionClear)).Hidden(),
                            Make<DefeatSplash>().Bind(FIELD(SplashDefeated)).Hidden());
    return Widget("Notices").Add(AboveFootLine(Embed(FIELD(_SkillActiveSplash)), 606),
                                 AboveFootLine(Embed(FIELD(_RegionClearInfo)), 800),
                                 AboveFootLine(std::move(splashes), 520));
}

}  // namespace mirelo
