/*
 * Each opener takes its screen from the main scene, pairs the wanted view with the button that
 * shows it, and leaves the presses to one shared routine. That routine goes back to the screen,
 * opens it from the lobby if it is not running, and presses the tab only if its view is inactive.
 */
#include "driver/autoplayer/tabs.h"

#include "driver/autoplayer/habits.h"
#include "shell/main_scene.h"

namespace mirelo::autoplay {
namespace {

void OpenTab(Hands& hands, Button* Lobby::*lobbyButton, const Component& screen, const Node& view, Button& tab) {
    hands.BackTo(&screen.node());
    if (!screen.IsRunning()) hands.Open(lobbyButton);
    if (!view.IsActive()) hands.Press(tab);
}

}  // namespace

void OpenHeroTab(Hands& hands, int tab) {
    const CharacterPopup& screen = *MainScene::Instance().CharacterPopup;
    OpenTab(hands, &Lobby::Button_Character, screen, *screen.CharacterView[tab], *screen.Button_Tab[tab]);
}

void OpenPetTab(Hands& hands, PetPopup::View tab) {
    const PetPopup& screen = *MainScene::Instance().PetPopup;
    // The order must match the numbers of PetPopup::View, because one index picks both the view
    // and its button.
    const std::array tabs{screen.Button_Artifact, screen.Button_Spirit, screen.Button_Seal, screen.Button_Marble};
    OpenTab(hands, &Lobby::Button_Pet, screen, *screen.PetView[tab], *tabs[tab]);
}

void OpenShopTab(Hands& hands, int tab) {
    const ShopPopup& screen = *MainScene::Instance().ShopPopup;
    const std::array tabs{screen.Button_Gem, screen.Button_Item, screen.Button_Package, screen.Button_Rebirth};
    OpenTab(hands, &Lobby::Button_Shop, screen, *screen.ShopView[tab], *tabs[tab]);
}

}  // namespace mirelo::autoplay
