/*
 * Carries out the presses of the options popup. Settings are changed in their managers first, and
 * UpdateInfoState then redraws labels and switches from the stored values, so the popup keeps no
 * copy of them. Linking an account runs through two callbacks, sign-in and then link, under one
 * loading overlay that OnLinked or FailLink takes down. The two full saves share PrepareFullSave
 * and leave the overlay to the save itself.
 */
#include "meta/options/option_popup.h"

#include <spdlog/spdlog.h>

#include "core/links.h"
#include "core/localization_manager.h"
#include "core/scenes.h"
#include "core/sound_manager.h"
#include "engine/ui/label.h"
#include "growth/common/confirm_panel.h"
#include "growth/common/toasts.h"
#include "meta/options/nickname_popup.h"
#include "meta/options/support_mail.h"
#include "platform/backend_client.h"
#include "platform/device.h"
#include "platform/local_store.h"
#include "platform/platform_sign_in.h"
#include "player/ads_manager.h"
#include "player/backend_controller.h"
#include "player/reward_manager.h"
#include "player/saved_state.h"
#include "player/time_manager.h"
#include "player/user_data_manager.h"
#include "shell/main_scene.h"
#include "shell/outside_links.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

constexpr int kDevItems = 10, kDevSkills = 10, kDevGems = 1000;

// Serves both steps of linking: a sign-in that yields no account, and a link that the backend
// refuses.
void FailLink() {
    ToastRefusal("message_failtologin");
    MainScene::Instance().ShowServerLoading(false);
}

// The save ends the overlay.
void PrepareFullSave() {
    MainScene::Instance().ShowServerLoading(true);
    // The time is set before the caller starts the save, so that the save can carry it.
    UserDataManager::Instance().SetLastLogOutTime(FormatUtcTime(TimeManager::Instance().curUtcTime()));
}

}  // namespace

void OptionPopup::Start() {
    UpdateInfoState();
    // The developer's section is built hidden, so it appears just when this turns it on.
    DevContents->SetActive(BackendController::Instance().isDevModeOn);
}

// Reads everything anew, so a caller changes the stored value first and calls this afterwards.
void OptionPopup::UpdateInfoState() {
    const UserDataManager& user = UserDataManager::Instance();
    Label_NickName->SetText(user.Nickname());
    Label_UserId->SetText(BackendController::Instance().userId);
    Label_Version->SetKey("loading_version", std::string(MIRELO_VERSION));
    // Both faces of a switch lie on top of each other, so the two calls must get opposite values.
    BgmOn->SetActive(user.IsBgmOn());
    BgmOff->SetActive(!user.IsBgmOn());
    FxOn->SetActive(user.IsFxOn());
    FxOff->SetActive(!user.IsFxOn());
    // The flag is a string, and any value but "1" shows the account as not linked.
    Label_GoogleLogin->SetKey(user.IsGoogle() == "1" ? "option_linked" : "option_link");
}

void OptionPopup::SetBgm() {
    UserDataManager& user = UserDataManager::Instance();
    SoundManager& sound = SoundManager::Instance();
    user.SetIsBgmOn(!user.IsBgmOn());
    sound.SoundSettingUpdate();
    // The setting is read again after the flip, so this starts the main music when the player has
    // just turned it on, and does nothing when it was turned off.
    if (user.IsBgmOn()) sound.SetBGM(sound.BGM_Main, 1);
    UpdateInfoState();
}

void OptionPopup::SetFx() {
    UserDataManager& user = UserDataManager::Instance();
    user.SetIsFxOn(!user.IsFxOn());
    SoundManager::Instance().SoundSettingUpdate();
    UpdateInfoState();
}

void OptionPopup::SetLanguage(std::string_view langCode) {
    LocalizationManager::SetLanguageChange(langCode);
    // This call takes no language of its own, so it has to follow the change above.
    BackendController::Instance().SetProfileLanguageFromStore();
}

void OptionPopup::ButtonNicknamePopup() {
    // A name can be given once. NicknamePopup sets isNamed when the server accepts it.
    if (BackendController::Instance().isNamed) return ToastRefusal("message_alreadynamed");
    // Lets the nickname popup refresh this one when the name is accepted.
    PopupManager::Instance().Show_NickNamePopup().ParentPopup = this;
}

void OptionPopup::ButtonGoogleLink() {
    const auto linked = [this](const Reply<>& reply) {
        if (reply) return OnLinked();
        spdlog::error(reply.error.report);
        FailLink();
    };
    // The link step is copied into this callback, because both run after ButtonGoogleLink has
    // returned. Both are also tracked, so neither runs once this popup is destroyed.
    const auto signedIn = [this, linked](const std::optional<Credential>& account) {
        if (!account) return FailLink();
        BackendClient::Instance().LinkPlatform(*account, sigc::track_obj(linked, *this));
    };
    // Raised once for both steps, so each way out of them has to lower it again.
    MainScene::Instance().ShowServerLoading(true);
    PlatformSignIn::Instance().Authenticate(sigc::track_obj(signedIn, *this));
}

void OptionPopup::OnLinked() {
    UserDataManager::Instance().SetIsGoogle("1");
    UpdateInfoState();
    // The account link stands whatever the answer, so a failure is just logged and the overlay
    // does not wait for it. The callback uses nothing of this popup and needs no tracking.
    BackendClient::Instance().UnlinkDevice([](const Reply<>& reply) {
        if (!reply) spdlog::error(reply.error.report);
    });
    MainScene::Instance().ShowServerLoading(false);
}

void OptionPopup::ButtonUnlinkDeviceId() {
    UnlinkDeviceIdPopup->Open();
}

void OptionPopup::SetUnlinkDeviceId() {
    PrepareFullSave();
    // The device id is replaced before the save begins, not in its answer.
    UserDataManager::Instance().SetDeviceIdLocal(kNoDevice);
    UserDataManager::Instance().SaveToServerData(true, true, false);
}

void OptionPopup::SetDataSave() {
    PrepareFullSave();
    UserDataManager::Instance().SaveToServerData(true, false, true);
}

void OptionPopup::OpenPrivacyLink() {
    OpenLinkOrSay(kPrivacyLink);
}

void OptionPopup::OpenCsMailLink() {
    OpenLinkOrSay(SupportMailLink(MIRELO_VERSION, BackendController::Instance().userId));
}

void OptionPopup::ButtonGetItem() {
    RewardManager::Instance().DevItemGet(kDevItems);
}

void OptionPopup::ButtonGetSkill() {
    RewardManager::Instance().DevSkillGet(kDevSkills);
}

void OptionPopup::ButtonGetGem() {
    RewardManager::Instance().DevGemGet(kDevGems);
}

void OptionPopup::ButtonGetAllItem() {
    RewardManager::Instance().DevAllItemGet();
}

void OptionPopup::ButtonTestAdsGem() {
    AdsManager::Instance().ShowAds();
}

void OptionPopup::ButtonClearRecord() {
    // The store is emptied before the user data is set up, so that nothing written during the
    // setup is wiped. The loading scene comes last and starts from the reset data.
    LocalStore::Instance().DeleteAll();
    UserDataManager::Instance().InitUserData(true, Device::Instance().Id(), TimeManager::Instance().curUtcTime());
    Engine::Instance().LoadScene(kLoadingScene);
}

}  // namespace mirelo
