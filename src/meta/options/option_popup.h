// The options: sound, language, the player's name and account, help, and the developer's grants.
#pragma once

#include <string_view>

#include "shell/popups/simple_popup.h"

namespace mirelo {

class ConfirmPanel;

class OptionPopup : public SimplePopup {
public:
    // Null until Build binds them. UpdateInfoState uses them without a test, so it must not run
    // earlier.
    Label *Label_NickName = nullptr, *Label_UserId = nullptr, *Label_Version = nullptr;
    Label* Label_GoogleLogin = nullptr;
    // Two faces for each switch, of which UpdateInfoState shows one.
    Node *BgmOn = nullptr, *BgmOff = nullptr, *FxOn = nullptr, *FxOff = nullptr;
    Button *Button_GoogleLoginComplete = nullptr, *Button_Unlink = nullptr;
    ConfirmPanel* UnlinkDeviceIdPopup = nullptr;
    Node* DevContents = nullptr;

    // Public because NicknamePopup calls it once a name is accepted.
    void UpdateInfoState();

    void SetBgm();
    void SetFx();
    void SetLanguage(std::string_view langCode);
    void ButtonNicknamePopup();
    void ButtonGoogleLink();
    void ButtonUnlinkDeviceId();
    // Run by the confirm button inside UnlinkDeviceIdPopup; the tile in the account section just
    // opens that panel.
    void SetUnlinkDeviceId();
    void SetDataSave();
    void OpenPrivacyLink();
    void OpenCsMailLink();

    void ButtonGetItem();
    void ButtonGetSkill();
    void ButtonGetGem();
    void ButtonGetAllItem();
    void ButtonTestAdsGem();
    void ButtonClearRecord();

    // This and the Make operations are in option_widgets.cpp.
    void Build() override;
    void Start() override;

private:
    // The last step of ButtonGoogleLink, reached when the backend has accepted the link.
    void OnLinked();

    Widget MakeProfile();
    Widget MakeSound();
    Widget MakeLanguages();
    Widget MakeAccount();
    Widget MakeDevContents();
    Widget MakeUnlinkQuestion();
};

}  // namespace mirelo
