#include "shell/popups/popup_manager.h"

#include "core/links.h"
#include "platform/device.h"

namespace mirelo {

void PopupManager::ShowScenePopup(Node& popup) {
    popup.SetActive(true);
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
    Device::Instance().OpenLink(kCommunityLink);
}

}  // namespace mirelo
