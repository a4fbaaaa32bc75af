/*
 * Runs the title screen from login to the main scene. Build makes four panels at the foot of the
 * screen, of which ShowOnly leaves one active. Awake connects the backend's signals, and Start
 * then picks a login from what the device has stored. The answer comes back through OnLoginEnded,
 * which chooses the next panel; once the player touches to start, EnterMainScene fills the gauge,
 * waits for isLoginSucess and loads the main scene.
 */
#include "shell/loading/loading_scene.h"

#include <spdlog/spdlog.h>

#include "core/localization_manager.h"
#include "core/safe_area.h"
#include "core/scenes.h"
#include "core/screen_effect_manager.h"
#include "core/sound_manager.h"
#include "core/wait_cache.h"
#include "platform/device.h"
#include "platform/local_store.h"
#include "player/backend_controller.h"
#include "player/saved_state.h"
#include "player/time_manager.h"
#include "shell/kit/kit.h"
#include "shell/kit/simple_message.h"
#include "shell/loading/loading_scene_popup_manager.h"
#include "shell/loading/log_console.h"
#include "shell/loading/title_picture.h"
#include "shell/outside_links.h"

namespace mirelo {
namespace {

constexpr float kPanelWidth = 900;

// At the foot of the screen, on the dark grass.
Widget AtFoot(Widget content) {
    // The bottom margin of one button height leaves the foot free for the version label, which is
    // just that tall.
    return content.Width(kPanelWidth).AlignY(1).Margin(Insets{0, 0, 0, kit::kButtonHeight});
}

Widget AccountButton(Color face, std::string_view icon, std::string_view key) {
    return kit::PlateButton(face, Row(kit::Icon(icon, kit::kSmallIcon).AlignY(0.5f), kit::Heading(key)).Justify(0.5f));
}

}  // namespace

void LoadingScene::Build() {
    // An empty button laid over the banner's whole panel, so that a touch anywhere on it starts
    // the game.
    Widget start = Widget().With<Button>(Button::Feedback::None).OnPress(ACTION(ButtonStart));
    // The Stack gives the small caption a press area of 380 by 140. It is added after the panels,
    // so the start button does not cover it.
    Widget version = Stack(kit::Caption().Bind(FIELD(Label_Version))).OnPress(ACTION(SetDevMode));
    Widget waiting = kit::Outlined(kit::kPanel)
                         .Pad(kit::kLargeGap)
                         .Add(Row(kit::Spinning(kit::Icon("Kit_refresh", kit::kSmallIcon), 1.2f).AlignY(0.5f),
                                  kit::Body("loading_connecting").Bind(FIELD(Label_Waiting)).Grow()));

    Make<TitlePicture>().Into(node());
    Logos().Into(node());
    // PreLoading is the one panel not hidden here, so it is what the player sees until Start has
    // chosen.
    Stack(Stack(AtFoot(LoginButtons())).Bind(FIELD(Login)).Hidden(),
          Stack(AtFoot(std::move(waiting))).Bind(FIELD(PreLoading)),
          Stack(AtFoot(kit::Pulsing(kit::Banner("loading_touchtostart"))), std::move(start))
              .Bind(FIELD(TouchToStart))
              .Hidden(),
          Stack(AtFoot(Column(kit::Heading("loading_settingout"), kit::Gauge(FIELD(Image_LoadingGauege)))))
              .Bind(FIELD(Loading))
              .Hidden(),
          version.Size(kit::kButtonWidth, kit::kButtonHeight).Align(kBottom))
        .With<SafeArea>()
        .Into(node());
    // Later children lie above earlier ones: popups over the panels, screen effects over the
    // popups, and the toast over everything.
    Make<LoadingScenePopupManager>(this).Into(node());
    Make<ScreenEffectManager>().Into(node());
    Embed(FIELD(_SimpleMessage)).Into(node());
}

Widget LoadingScene::LoginButtons() {
    // Just the first button is visible at the beginning. SetStartStatus reveals the guest button
    // for a device that already holds a guest's game.
    return Column(AccountButton(kit::kMain, "Menu_account", "loading_signin")
                      .Bind(FIELD(GoogleLoginButton))
                      .OnPress(ACTION(ButtonGoogleLogin)),
                  AccountButton(kit::kRaised, "Menu_link", "loading_otheraccount")
                      .Bind(FIELD(AppleLoginButton))
                      .OnPress(ACTION(ButtonAppleLogin))
                      .Hidden(),
                  AccountButton(kit::kRaised, "Menu_guest", "loading_guest")
                      .Bind(FIELD(GuestLoginButton))
                      .OnPress(ACTION(ButtonGuestLogin))
                      .Hidden());
}

Widget LoadingScene::Logos() {
    // The field's name serves as the sprite's name too, so renaming one of the Logo_ members
    // changes which picture is looked up. All stay hidden until SetLogo shows one.
    const auto logo = [](Field<Node> field) { return kit::Picture(field.name).Bind(field).Hidden(); };
    Widget logos = Stack(logo(FIELD(Logo_en)), logo(FIELD(Logo_ko)), logo(FIELD(Logo_cntw)), logo(FIELD(Logo_ja)));
    return Stack(kit::Bobbing(std::move(logos))).Float(kCentre, TitlePicture::kLogoPlace);
}

void LoadingScene::Awake() {
    Time::Instance().targetFrameRate = kFramesPerSecond;
    BackendController& backend = BackendController::Instance();
    // The signals are connected in Awake because Start may begin a login at once, and its answer
    // must find them in place.
    backend.stateReady.connect(sigc::mem_fun(*this, &LoadingScene::OnStateReady));
    backend.stateRestored.connect(
        sigc::mem_fun(LoadingScenePopupManager::Instance(), &LoadingScenePopupManager::Show_SaveRestoredPopup));
    backend.loginEnded.connect(sigc::mem_fun(*this, &LoadingScene::OnLoginEnded));
    TimeManager::Instance().timeRequestFailed.connect(sigc::mem_fun(*this, &LoadingScene::OnTimeRequestFailed));
    // A lambda does not tell sigc++ which object it uses. Naming this scene through track_obj
    // drops the connection when the scene is destroyed, as mem_fun does by itself for a trackable
    // object.
    LocalStore::Instance().writeFailed.connect(sigc::track_obj(
        [this] { ShowSimpleMessage(LocalizationManager::Get("message_storewritefailed"), kRed); }, *this));
    SetLanguage();
    SetLogo();
    Label_Version->SetKey("loading_version", std::string(MIRELO_VERSION));
}

void LoadingScene::Start() {
    SetStartStatus(true);
}

void LoadingScene::SetLanguage() {
    const std::string chosen = LocalStore::Instance().GetString("Language", "");
    // An empty string means that no language has been chosen; the device's is then used, without
    // being stored as a choice.
    LocalizationManager::SetLanguageChange(chosen.empty() ? Device::Instance().SystemLanguage() : chosen);
}

void LoadingScene::SetLogo() {
    const std::string language = LocalStore::Instance().GetString("Language", "");
    // Goes by the stored choice alone; any other value, the empty one included, gives Logo_en.
    Node* logo = language == "Korean"                  ? Logo_ko
                 : language == "Chinese (Traditional)" ? Logo_cntw
                 : language == "Japanese"              ? Logo_ja
                                                       : Logo_en;
    logo->SetActive(true);
}

void LoadingScene::SetStartStatus(bool isAuthInit) {
    LocalStore& store = LocalStore::Instance();
    const std::string isGoogle = store.GetString("IsGoogle", "");
    spdlog::debug("localDeviceId: {}", store.GetString(kDeviceKey, kNoDevice));
    spdlog::debug("isGoogle: {}", isGoogle);
    // With no player on the device there is nothing to resume, so the login buttons are shown and
    // nothing is sent.
    if (!isAuthInit || !HoldsPlayer(store)) return ShowOnly(Login);
    // The stored value decides how to resume: "1" acts as if ButtonGoogleLogin had been pressed,
    // "2" takes the quick login, and anything else, such as an empty value, falls through to the
    // guest login.
    if (isGoogle == "1") return ButtonGoogleLogin();
    if (isGoogle == "2") return AttemptQuickLogin();

    // Should this login fail, a guest must be able to try it again: signing in would leave the guest's game behind.
    GuestLoginButton->SetActive(true);
    // Skips the confirmation that ButtonGuestLogin asks for, since this player already has a game
    // here.
    TryGuestLogin();
}

void LoadingScene::ShowOnly(const Node* panel) {
    // Compares pointers, so the argument must be one of these four panels; any other would switch
    // them all off.
    for (Node* each : {Login, PreLoading, TouchToStart, Loading}) each->SetActive(each == panel);
}

// The toast is gone in a second; the waiting panel goes on saying why.
void LoadingScene::ShowWaiting(const std::string& reasonKey) {
    ShowOnly(PreLoading);
    Label_Waiting->SetKey(reasonKey);
}

void LoadingScene::ButtonGoogleLogin() {
    // The waiting panel goes up before the request, so that the panel chosen by OnLoginEnded comes
    // last however soon the answer arrives.
    ShowWaiting("loading_connecting");
    BackendController::Instance().GoogleLogin();
}

void LoadingScene::ButtonGuestLogin() {
    // Only asks. The login itself is in TryGuestLogin, which also closes this popup.
    LoadingScenePopupManager::Instance().Show_GuestConfirmPopup();
}

void LoadingScene::TryGuestLogin() {
    ShowWaiting("loading_connecting");
    LoadingScenePopupManager::Instance().GuestConfirmPopup->SetActive(false);
    BackendController::Instance().GuestLogin();
}

void LoadingScene::AttemptQuickLogin() {
    // Leaves the panels alone: when SetStartStatus calls this, PreLoading is still up from Build.
    BackendController::Instance().GameCenterLogin();
}

void LoadingScene::OnTimeRequestFailed() {
    // Changes the text without switching panels. If another panel is up, the toast alone tells the
    // player.
    Label_Waiting->SetKey("message_noservertime");
    ShowSimpleMessage(LocalizationManager::Get("message_noservertime"), kRed);
}

void LoadingScene::OnStateReady() {
    // EnterMainScene polls this flag, so the player may touch to start without a further signal
    // being needed.
    isLoginSucess = true;
    SoundManager::Instance().SoundSettingUpdate();  // the settings may have left with the device's last player
}

void LoadingScene::OnLoginEnded(LoginEnd end) {
    LoadingScenePopupManager& popups = LoadingScenePopupManager::Instance();
    // The outcome decides whether the player can try again. Failed, Banned and AnotherDevice
    // return to the login buttons; ServerUnavailable and UpdateRequired stay on the waiting panel,
    // which has none. There is no default, so a value added to LoginEnd would leave the panel as
    // it was.
    switch (end) {
        case LoginEnd::Ready: return ShowOnly(TouchToStart);
        case LoginEnd::Failed:
            ShowSimpleMessage(LocalizationManager::Get("message_failtologin"), kRed);
            return ShowOnly(Login);
        case LoginEnd::Banned:
            // Filled in before the popup is shown; baseName stands in when no nickname is stored.
            Label_BanUid->SetKey("userban_userid",
                                 LocalStore::Instance().GetString("Nickname", BackendController::baseName));
            popups.Show_UserBanPopup();
            return ShowOnly(Login);
        case LoginEnd::AnotherDevice:
            popups.Show_AnotherDevicePopup(BackendController::Instance().userId);
            return ShowOnly(Login);
        case LoginEnd::ServerUnavailable:
            ShowSimpleMessage(LocalizationManager::Get("message_notavailableserver"), kRed);
            return ShowWaiting("message_notavailableserver");
        case LoginEnd::UpdateRequired: popups.Show_VersionUpdatePopup(); return ShowWaiting("versionupdate_header");
    }
}

void LoadingScene::ButtonStart() {
    // Switching panels first also hides the start button, so a second touch cannot start the
    // sequence twice.
    ShowOnly(Loading);
    StartSequence(EnterMainScene());
}

Sequence LoadingScene::EnterMainScene() {
    // Holds the gauge for at least forcedLoginTime, then goes on waiting if the login is not
    // ready. With a time of 2 s, 0.5 s in leaves 1.5 and a fill of 0.25. A time of 0 skips the
    // loop and with it the division.
    for (float remaining = forcedLoginTime; remaining > 0;) {
        remaining -= Time::Delta();
        Image_LoadingGauege->fillAmount = 1 - remaining / forcedLoginTime;
        co_await WaitNextFrame();
    }
    while (!isLoginSucess) co_await WaitCache::WaitSeconds(0.1f);
    ScreenEffectManager::Instance().SetSCE_LoadingSceneFocus();
    // Gives the screen effect a second to play before the scene is replaced.
    co_await WaitCache::WaitSeconds(1);
    Engine::Instance().LoadScene(kMainScene);
}

void LoadingScene::OpenStoreLink() {
    OpenLinkOrSay(playStoreLink);
}

void LoadingScene::ShowSimpleMessage(std::string message, Color color) {
    _SimpleMessage->Init(std::move(message), color);
}

void LoadingScene::SetDevMode() {
    BackendController& backend = BackendController::Instance();
    // A press on the version label does nothing for ordinary players. The second test keeps
    // repeated presses from adding another console.
    if (!backend.isDevUser || backend.isDevModeOn) return;
    backend.isDevModeOn = true;
    Label_Version->color = kRed;
    // Placed under DontDestroy rather than this scene's node, so that the console survives the
    // change to the main scene.
    Make<LogConsole>().Into(DontDestroy::Instance().node());
}

}  // namespace mirelo
