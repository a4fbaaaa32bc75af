// Opens the popups of the loading scene.
#pragma once

#include <string>

#include "core/scene_singleton.h"
#include "shell/popups/popup_stack.h"

namespace mirelo {

// Keeps the loading scene's popups as hidden nodes and shows them through one private method,
// which activates the node and pushes it on the inherited stack. Update reads the back key on each
// frame.
class LoadingScene;

class LoadingScenePopupManager : public SceneSingleton<LoadingScenePopupManager>, public PopupStack {
public:
    // The popups' buttons and labels belong to `scene`.
    explicit LoadingScenePopupManager(LoadingScene* scene = nullptr) : scene(scene) {}

    // Null until Build binds them. The Show_ methods dereference them unchecked, so none may be
    // called earlier.
    Node *AnotherDevicePopup = nullptr, *VersionUpdatePopup = nullptr, *GuestConfirmPopup = nullptr;
    Node *UserBanPopup = nullptr, *SaveRestoredPopup = nullptr;

    void Show_AnotherDevicePopup(const std::string& uid);
    void Show_VersionUpdatePopup() { Show(*VersionUpdatePopup); }
    void Show_GuestConfirmPopup() { Show(*GuestConfirmPopup); }
    void Show_UserBanPopup() { Show(*UserBanPopup); }
    void Show_SaveRestoredPopup() { Show(*SaveRestoredPopup); }

    void Build() override;
    void Update() override { ReadBackKey(); }

private:
    void Show(Node& popup);

    LoadingScene* scene;
};

}  // namespace mirelo
