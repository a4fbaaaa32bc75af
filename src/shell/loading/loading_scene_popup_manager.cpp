/*
 * Builds the five notices of the loading scene and puts one on the popup stack when it is asked
 * for. Build creates each notice hidden and binds it to its node field; the Show_ methods pass
 * that field to Show. Two labels inside the notices are bound to fields of the scene, so the scene
 * has to be set before Build runs.
 */
#include "shell/loading/loading_scene_popup_manager.h"

#include "shell/kit/kit.h"
#include "shell/loading/loading_scene.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {
namespace {

// A picture, some words and one button, which closes the popup unless it is given another action.
void Notice(Node& parent, Field<Node> field, std::string_view titleKey, std::string_view picture, Widget words,
            std::string_view buttonKey = "common_ok", std::optional<Action> action = {}) {
    Widget popup = Widget().With<SimplePopupDisableOnly>().Bind(field).Hidden();
    // A given action replaces the closing one and does not add to it: the update notice's button
    // only runs OpenStoreLink, so pressing it does not close the popup here.
    const Action press = action.value_or(Action{"ButtonOk", kit::Closing(popup.node()).run});
    kit::Dialog(popup.node(), titleKey,
                Column(kit::Bobbing(kit::Icon(picture, kit::kLargeIcon)), std::move(words),
                       kit::MainButton(buttonKey).OnPress(press))
                    .Gap(kit::kLargeGap));
    popup.Into(parent);
}

}  // namespace

void LoadingScenePopupManager::Build() {
    // Has to come first, since each notice below is placed under *Popup.
    BuildStack(*this);
    Notice(*Popup, FIELD(AnotherDevicePopup), "anotherdevice_header", "Menu_unlink",
           kit::Body().Bind(MakeField(scene->Label_UID, "Label_UID")));
    Notice(*Popup, FIELD(UserBanPopup), "userban_header", "Menu_warning",
           Column(kit::Body("userban_description"),
                  kit::Well(kit::Line().Bind(MakeField(scene->Label_BanUid, "Label_BanUid")))));
    Notice(*Popup, FIELD(SaveRestoredPopup), "saverestored_header", "Menu_save", kit::Body("saverestored_description"));
    Notice(*Popup, FIELD(VersionUpdatePopup), "versionupdate_header", "Menu_gift",
           kit::Body("versionupdate_description"), "versionupdate_button",
           Action{"OpenStoreLink", [this] { scene->OpenStoreLink(); }});
    Notice(*Popup, FIELD(GuestConfirmPopup), "guestconfirm_header", "Menu_guest", kit::Body("guestconfirm_description"),
           "loading_guest", Action{"TryGuestLogin", [this] { scene->TryGuestLogin(); }});
}

void LoadingScenePopupManager::Show_AnotherDevicePopup(const std::string& uid) {
    // The label belongs to the scene though it lies in this popup; its text is set before the
    // popup appears.
    scene->Label_UID->SetKey("anotherdevice_description", uid);
    Show(*AnotherDevicePopup);
}

void LoadingScenePopupManager::Show(Node& popup) {
    popup.SetActive(true);
    // Later siblings are drawn on top, so a popup shown second covers the first.
    popup.SetAsLastSibling();
    Push(popup);
}

}  // namespace mirelo
