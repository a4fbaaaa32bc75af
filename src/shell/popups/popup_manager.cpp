/*
 * Opens the popups that already stand in the scene, and the community link.
 */
#include "shell/popups/popup_manager.h"

#include "core/links.h"
#include "shell/outside_links.h"

namespace mirelo {

void PopupManager::ShowScenePopup(Node& popup) {
    popup.SetActive(true);
    // Moves it behind its siblings in order, so that it is drawn over them.
    popup.SetAsLastSibling();
    Push(popup);
}

void PopupManager::Show_CharacterPopup() {
    ShowScenePopup(*_CharacterPopup);
}

void PopupManager::Show_PetPopup() {
    ShowScenePopup(*_PetPopup);
}

void PopupManager::Show_ShopPopup() {
    ShowScenePopup(*_ShopPopup);
}

void PopupManager::Show_DiscordPopup() {
    OpenLinkOrSay(kCommunityLink);
}

}  // namespace mirelo
