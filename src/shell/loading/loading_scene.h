// The first screen: the logo, the login and the way into the main scene.
#pragma once

#include <string>

#include "core/links.h"
#include "core/scene_singleton.h"
#include "engine/base/color.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

// Holds the nodes, labels and login state of the first screen, along with the handlers that its
// buttons run. LoadingScenePopupManager works on the same object: its popups carry two of the
// labels, and their buttons call back into OpenStoreLink and TryGuestLogin, so those members have
// to stay public.
class SimpleMessage;
enum class LoginEnd;

class LoadingScene : public SceneSingleton<LoadingScene> {
public:
    Node *Login = nullptr, *PreLoading = nullptr, *TouchToStart = nullptr, *Loading = nullptr;
    Node *GuestLoginButton = nullptr, *GoogleLoginButton = nullptr, *AppleLoginButton = nullptr;
    Node *Logo_en = nullptr, *Logo_ko = nullptr, *Logo_cntw = nullptr, *Logo_ja = nullptr;
    Graphic* Image_LoadingGauege = nullptr;
    // Label_BanUid and Label_UID sit inside popups and are bound by
    // LoadingScenePopupManager::Build, so they stay null until it has run.
    Label *Label_Version = nullptr, *Label_Waiting = nullptr, *Label_BanUid = nullptr, *Label_UID = nullptr;
    SimpleMessage* _SimpleMessage = nullptr;

    float forcedLoginTime = 1.5f;
    bool isLoginSucess = false;
    // A string of its own, so a new link set at run time leaves the constant alone.
    std::string playStoreLink = kStorePageLink;

    void ButtonStart();
    void ButtonGoogleLogin();
    void ButtonGuestLogin();
    void TryGuestLogin();
    void ButtonAppleLogin() { AttemptQuickLogin(); }
    void AttemptQuickLogin();
    void OpenStoreLink();
    void SetDevMode();
    void ShowSimpleMessage(std::string message, Color color);

    void Build() override;
    void Awake() override;
    void Start() override;

private:
    Widget LoginButtons();
    Widget Logos();
    void SetLanguage();
    void SetLogo();
    void SetStartStatus(bool isAuthInit);
    void ShowOnly(const Node* panel);
    void ShowWaiting(const std::string& reasonKey);
    void OnStateReady();
    void OnLoginEnded(LoginEnd end);
    void OnTimeRequestFailed();
    Sequence EnterMainScene();
};

}  // namespace mirelo
