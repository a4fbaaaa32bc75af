/*
 * Keeps the open popups in a vector, newest at the front, and closes them by switching their nodes
 * off. The back key and the end of the scene both work from that front, and a Show operation ends
 * in Push. BuildStack has to run before the rest, since it makes this stack the current one and
 * creates the node that Popup points to.
 */
#include "shell/popups/popup_stack.h"

#include "core/sound_manager.h"
#include "engine/ui/input.h"
#include "shell/popups/exit_popup.h"

namespace mirelo {
namespace {

PopupStack* current = nullptr;

}  // namespace

PopupStack* PopupStack::Current() {
    return current;
}

PopupStack::~PopupStack() {
    // Another stack may have become current in the meantime, and its entry must stay.
    if (current == this) current = nullptr;
}

void PopupStack::BuildStack(Component& manager) {
    current = this;
    Popup = &manager.node().AddChild("Popup");
    Engine::Instance().sceneEnding.connect(sigc::track_obj([this] { CloseAll(); }, manager));
}

void PopupStack::AddOpenPopupStack(Node& a) {
    RemoveCurrentPopupStack(a);
    OpenPopupStack.emplace(OpenPopupStack.begin(), a);
}

void PopupStack::RemoveCurrentPopupStack(Node& a) {
    std::erase(OpenPopupStack, &a);
}

void PopupStack::RemoveLastPopupStack() {
    if (OpenPopupStack.empty()) return;
    const Handle<Node> newest = OpenPopupStack.front();
    const SimplePopupDisableOnly* popup = newest ? newest->Get<SimplePopupDisableOnly>() : nullptr;
    // A running popup that refuses the back key stays on top, and the key press ends here without
    // reaching the popups below.
    if (popup && popup->IsRunning() && !popup->closesOnBackKey) return;
    // The entry goes before the node is switched off, because the popup's OnDisable comes back to
    // RemoveCurrentPopupStack, which then finds nothing to erase.
    OpenPopupStack.erase(OpenPopupStack.begin());
    if (newest) newest->SetActive(false);
}

// Some popups pay when they close, and the managers that they pay through must still stand.
void PopupStack::CloseAll() {
    while (!OpenPopupStack.empty()) {
        const Handle<Node> newest = OpenPopupStack.front();
        OpenPopupStack.erase(OpenPopupStack.begin());
        if (newest) newest->SetActive(false);
    }
}

void PopupStack::ReadBackKey() {
    if (ignoresBackKey || !Input::Instance().BackPressed()) return;
    if (!OpenPopupStack.empty()) return RemoveLastPopupStack();
    if (!Popup->FindDescendant("ExitPopup(Clone)")) Show_ExitPopup();
}

void PopupStack::Show_ExitPopup() {
    Opened(NewCopy<ExitPopup>());
}

void PopupStack::Push(Node& popup, std::string_view sound) {
    // Its Init may have closed it again.
    if (popup.IsLive()) AddOpenPopupStack(popup);
    SoundManager::Instance().PlayFX(sound);
}

}  // namespace mirelo
