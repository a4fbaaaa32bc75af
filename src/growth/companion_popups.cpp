/*
 * Opens the artifact, marble and spirit awakening popups, with the same steps for each: take the
 * reused popup, fill it through Init for what is to be shown, then hand it to Opened.
 */
#include "growth/artifacts/artifact_popup.h"
#include "growth/marbles/marble_popup.h"
#include "growth/spirits/spirit_awakening_popup.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void PopupManager::Show_ArtifactPopup(int index, bool isBook) {
    auto& popup = Reused(_ArtifactPopup);
    popup.Init(index, isBook);
    Opened(popup);
}

void PopupManager::Show_MarblePopup(int index, bool isBook) {
    auto& popup = Reused(_MarblePopup);
    popup.Init(index, isBook);
    Opened(popup);
}

void PopupManager::Show_SpiritAwakeningPopup(const std::string& type) {
    auto& popup = Reused(_SpiritAwakeningPopup);
    popup.Init(type);
    Opened(popup);
}

}  // namespace mirelo
