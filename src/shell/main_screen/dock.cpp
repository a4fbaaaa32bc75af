/*
 * Builds the lower part of the main screen: a backdrop, the skill bar and the lobby, with two
 * equip hints placed above the dock. The lobby gets a canvas group of its own, so it can fade
 * without the skill bar.
 */
#include "battle/skills/skill_manager.h"
#include "engine/ui/canvas_group.h"
#include "shell/kit/buttons.h"
#include "shell/lobby/lobby.h"
#include "shell/main_scene.h"
#include "shell/main_screen/measures.h"

namespace mirelo {
namespace {

// The panel runs on past the screen's edges, so that it also fills what lies outside the safe area.
Widget Backdrop() {
    // The panel is 880 + 300 high and sunk by 300, so its top still stands at the dock's 880.
    constexpr float kOverhang = 300;
    return kit::Outlined(kit::kPanel, 60)
        .Edit<Box>([](Box& box) { box.bottomColor = kit::kInk; })
        .Size(kCanvasWidth + 2 * kit::kOutline, kDockHeight + kOverhang)
        .Float(kBottom, {0, kOverhang});
}

// Starts hidden; UpdateArtifactEquipInfo and UpdateMarbleEquipInfo switch the hints.
Widget EquipHint(std::string_view sprite, std::string_view key) {
    return kit::Pulsing(
               kit::Outlined(kit::kText, Box::kRound)
                   .Pad(22, 8)
                   .Add(Row(kit::Icon(sprite, kit::kTinyIcon), kit::Text({.size = 34, .color = kit::kInk}, key))
                            .Gap(kit::kSmallGap)))
        .AlignX(0.5f)
        .Hidden();
}

}  // namespace

Widget MainScene::MakeDock() {
    // The bar's bottom margin is 880 - 184 - 32 = 664, so its top is at 848, one edge margin below
    // the dock's.
    Widget dock = Widget("Dock").Add(Backdrop(),
                                     kit::Rounded(kit::kInk)
                                         .Add(Make<SkillManager>())
                                         .Bind(FIELD(SkillBar))
                                         .Height(kSkillBarHeight)
                                         .AlignY(1)
                                         .Margin(Insets{kEdgeMargin, 0, kEdgeMargin, kDockContentHeight}),
                                     Embed(FIELD(Lobby)));
    // Must follow the Embed above, which sets Lobby.
    LobbyObject = &Lobby->node().Add<CanvasGroup>();
    Button_Character = Lobby->Button_Character;
    // Placed in the lobby's node, the hints fade along with it.
    Column(EquipHint("Menu_artifact", "lobby_equipartifact").Bind(FIELD(_ArtifactEquipInfo)),
           EquipHint("Menu_marble", "lobby_equipmarble").Bind(FIELD(_MarbleEquipInfo)))
        .Gap(4)
        .Align(kBottom)
        .Margin(Insets{0, 0, 0, kDockHeight + 12})
        .Into(Lobby->node());
    return dock;
}

}  // namespace mirelo
