// The operations of BackendController that log in and decide whose state the game goes on with.
#include <map>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "platform/backend_client.h"
#include "platform/device.h"
#include "platform/local_store.h"
#include "platform/platform_sign_in.h"
#include "player/analytics_manager.h"
#include "player/backend_controller.h"
#include "player/backend_saver.h"
#include "player/saved_state.h"
#include "player/time_manager.h"
#include "player/user_data_manager.h"
#include "server/app_version.h"

namespace mirelo {
namespace {

constexpr char kServiceClosed[] = "-1";
// The account that the local state belongs to.
constexpr char kOwnerKey[] = "UserId";

std::string EntryOr(const DataEntries& entries, const std::string& key, const std::string& fallback) {
    const auto entry = entries.find(key);
    return entry == entries.end() ? fallback : entry->second;
}

// The way of signing in and the language belong to the device, not to the player who leaves it.
void WipePlayer(LocalStore& store) {
    const std::string isGoogle = store.GetString("IsGoogle", "0"), language = store.GetString("Language", "");
    store.DeleteAll();
    store.SetString("IsGoogle", isGoogle);
    store.SetString("Language", language);
}

}  // namespace

void BackendController::CheckDevUser() {
    isDevUser = Device::Instance().IsDevelopers();
}

void BackendController::GuestLogin() {
    StartSequence(LogIn(false));
}

void BackendController::GoogleLogin() {
    StartSequence(LogIn(true));
}

// The other platform's accounts are not supported.
void BackendController::GameCenterLogin() {
    loginEnded.emit(LoginEnd::Failed);
}

Sequence BackendController::LogIn(bool withPlatform) {
    // The rest of a save that is under way would go to whichever account logs in now.
    while (!TimeManager::Instance().IsClockSet() || !BackendSaver::Instance().IsIdle()) co_await WaitNextFrame();
    if (!withPlatform) {
        SendLogin(Device::Instance().LoginCredential(), false);
        co_return;
    }
    const auto signedIn = [this](const std::optional<Credential>& account) {
        if (account) return SendLogin(*account, true);
        loginEnded.emit(LoginEnd::Failed);
    };
    PlatformSignIn::Instance().Authenticate(sigc::track_obj(signedIn, *this));
}

void BackendController::SendLogin(const Credential& credential, bool withPlatform) {
    signedInWithPlatform = withPlatform;
    const auto answered = [this](const Reply<LoginResult>& result) {
        if (result) return OnLoginSuccess(*result);
        spdlog::error(result.error.report);
        loginEnded.emit(result.error.code == BackendCode::Banned ? LoginEnd::Banned : LoginEnd::Failed);
    };
    const auto login = withPlatform ? &BackendClient::LoginWithPlatform : &BackendClient::LoginWithDevice;
    (BackendClient::Instance().*login)(credential, sigc::track_obj(answered, *this));
}

void BackendController::OnLoginSuccess(const LoginResult& result) {
    userId = result.playerId;
    spdlog::debug("userId: {}", userId);
    AnalyticsManager::Instance().Init(userId);

    const AppVersion clientVersion = AppVersion::Parse(MIRELO_VERSION).value();
    std::map<std::string, AppVersion> versions;
    for (const char* key : kTitleVersionKeys) {
        const auto entry = result.titleData.find(key);
        const std::optional<AppVersion> version =
            entry == result.titleData.end() ? std::nullopt : AppVersion::ParseTrimmed(entry->second);
        if (!version) {
            spdlog::error(
                "The login fails: the title data needs a version under {}, and {}", key,
                entry == result.titleData.end() ? "it has none" : fmt::format("\"{}\" is not one", entry->second));
            return loginEnded.emit(LoginEnd::Failed);
        }
        versions.emplace(key, *version);
    }
    const AppVersion &serverVersion = versions.at("Version"), &testVersion = versions.at("TestVersionaOS");
    isTestUser = testVersion == clientVersion;

    // What looks like damage to an outdated game may be the work of a newer one, and must not be repaired.
    const bool outdated = serverVersion > clientVersion;
    if (outdated && BackendRecord(result.playerData, TimeManager::Instance().curUtcTime()).damaged) {
        return loginEnded.emit(LoginEnd::UpdateRequired);
    }

    if (result.newlyCreated) {
        StartNewPlayer();
    } else if (!LoadPlayer(result)) {
        return loginEnded.emit(LoginEnd::AnotherDevice);
    }
    // Only now, so that a refused login changes nothing here, and an older record cannot undo it.
    UserDataManager& user = UserDataManager::Instance();
    if (signedInWithPlatform) user.SetIsGoogle("1");
    LocalStore::Instance().SetString(kOwnerKey, userId);
    stateReady.emit();

    spdlog::debug("clientVersion: {}//serverVersion: {}", clientVersion.Text(), serverVersion.Text());
    if (serverVersion == AppVersion::Parse(kServiceClosed)) return loginEnded.emit(LoginEnd::ServerUnavailable);
    if (outdated) return loginEnded.emit(LoginEnd::UpdateRequired);
    isNamed = user.Nickname() != baseName;
    spdlog::debug("Login Success!");
    loginEnded.emit(LoginEnd::Ready);
    if (!result.newlyCreated) RetryProfileLanguage();  // a new account has just sent it
    GetNewsData();
    SetRankingUpdateAndRankingRefresh(false);
}

void BackendController::StartNewPlayer() {
    LocalStore& store = LocalStore::Instance();
    if (store.Has(kDeviceKey) || store.Damaged()) WipePlayer(store);
    if (signedInWithPlatform) store.SetString("IsGoogle", "1");  // the first upload leaves at once
    UserDataManager::Instance().InitUserData(true, Device::Instance().Id(), TimeManager::Instance().curUtcTime());
    SetProfileLanguageFromStore();
}

// False when the account is registered to another device.
bool BackendController::LoadPlayer(const LoginResult& result) {
    const std::string registered = EntryOr(result.playerData, kDeviceKey, kNoDevice);
    const bool registeredHere = registered == Device::Instance().Id() || isTestUser;
    if (!registeredHere && registered != kNoDevice) return false;

    LocalStore& store = LocalStore::Instance();
    const UtcTime now = TimeManager::Instance().curUtcTime();
    if (store.GetString(kOwnerKey, userId) != userId) WipePlayer(store);
    CheckLocalState(store, now);
    const BackendRecord record(result.playerData, now);
    const bool keepsLocal = HoldsPlayer(store) && !store.Damaged() &&
                            (registeredHere || record.incomplete || record.damaged ||
                             BackendSaver::IsFromUnfinishedUnlink(result.playerData));
    const bool restores = !keepsLocal && (store.Damaged() || record.damaged);

    UserDataManager& user = UserDataManager::Instance();
    user.LoadServerData(result, !keepsLocal);
    user.LocalOnlyDataInit(now);
    store.ClearDamage();
    if (restores) stateRestored.emit();
    return true;
}

}  // namespace mirelo
