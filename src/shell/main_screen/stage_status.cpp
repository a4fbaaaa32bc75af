/*
 * Builds the column under the resource bar: the stage's name with its info button, the row of wave
 * markers, the boss's name and clock, and the combo. The boss and combo parts start hidden, and
 * MainScene's status operations fill the bound fields.
 */
#include "shell/kit/buttons.h"
#include "shell/main_scene.h"
#include "shell/main_screen/measures.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

constexpr float kStatusWidth = 860, kMarker = 54, kBossMarker = 84, kMarkerPitch = 116, kTrack = 26;

// The marker's light also covers the track that leads to it, which is why later markers are drawn first.
Widget WaveMarker(int wave, Field<Node> light) {
    // The last wave is the boss's: with 5 waves, wave 4 gets the larger marker and the skull.
    const bool isBoss = wave == GameRule::StageMonsterCount - 1;
    const float side = isBoss ? kBossMarker : kMarker;
    const auto track = [&](Color color) {
        // Moved left by half its length, the track covers -116 to 0, from the previous marker's
        // centre to this one's.
        return kit::Outlined(color, 0).Size(kMarkerPitch, kTrack).Offset({-kMarkerPitch / 2, 0});
    };
    Widget marker = Layer(), lit = Layer();
    // The first marker has no predecessor, and so no track.
    if (wave > 0) {
        marker.Add(track(kit::kMuted));
        lit.Add(track(kit::kMain));
    }
    lit.Add(kit::Outlined(isBoss ? kit::kDanger : kit::kMain, Box::kRound).Size(side));
    // The lit layer lies over the muted one, so switching it off uncovers the muted marker. The
    // skull comes after both and shows in either state.
    marker.Add(kit::Outlined(kit::kMuted, Box::kRound).Size(side), lit.Bind(light));
    if (isBoss) marker.Add(kit::Icon("Menu_skull", 60));
    // Centres the row: with 5 waves, wave 0 stands at -232 and wave 4 at 232. The float division
    // keeps the half step of an even count.
    return marker.Offset({(wave - (GameRule::StageMonsterCount - 1) / 2.f) * kMarkerPitch, 0});
}

}  // namespace

Widget MainScene::MakeWaveCount() {
    Widget markers = Layer();
    // Drawn in reverse but bound by wave, so Image_WaveCount[0] is still the first marker.
    for (int i = GameRule::StageMonsterCount - 1; i >= 0; --i) markers.Add(WaveMarker(i, FIELD(Image_WaveCount[i])));
    return markers.Bind(FIELD(WaveCount)).Height(kBossMarker);
}

Widget MainScene::MakeCombo() {
    Widget count = kit::Title().Colored(kit::kMain).Bind(FIELD(Label_ComboCount)).Size(480, 80);
    // Taken before count is moved into the column below.
    ComboTween = &count.node().Add<TweenAnimation>(Tween(count.node()).ScaleTo(1, 0.2f).From(1.35f));
    return Column(std::move(count), kit::Gauge(FIELD(Image_ComboTimeGauge)).Size(280, 26),
                  kit::Caption().Bind(FIELD(Label_ComboBuff)).Size(480, 52))
        .Gap(2)
        .Bind(FIELD(Combo))
        .Hidden();
}

Widget MainScene::MakeStageStatus() {
    // The node that takes the press is 120 wide, around a circle of 72.
    Widget info = Stack(kit::Outlined(kit::kRaised, Box::kRound).Size(72).Add(kit::Icon("Kit_help", 48)))
                      .OnPress({"Show_StageInfoPopup", [] { PopupManager::Instance().Show_StageInfoPopup(); }})
                      .Bind(FIELD(StageInfoButton));
    Widget stage = kit::Text({.size = 76, .color = kit::kText, .outline = 9, .outlineColor = kit::kInk})
                       .Bind(FIELD(Label_Stage))
                       .Add(info.Size(120).Float(kRight, {108, 0}));
    Widget boss = Column(kit::Heading().Bind(FIELD(Label_BossName)).Height(68),
                         Widget().Bind(FIELD(StageClearTime)).Size(620, 64));
    return Column(stage.Height(100).AlignX(0.5f), MakeWaveCount(), boss.Gap(4).Bind(FIELD(BossUI)).Hidden(),
                  MakeCombo())
        .Named("StageStatus")
        .Gap(6)
        .Width(kStatusWidth)
        .Align(kTop)
        .Margin(Insets{0, kResourceBarHeight + 16, 0, 0});
}

}  // namespace mirelo
