// Everything that the game needs from the world outside, built from the launch options. The application owns one, and
// the game reaches each member through its Instance().
#pragma once

#include <filesystem>
#include <memory>

#include "platform/ads_client.h"
#include "platform/analytics_client.h"
#include "platform/backend_client.h"
#include "platform/device.h"
#include "platform/log_buffer.h"
#include "platform/platform_sign_in.h"
#include "platform/profile_lock.h"
#include "platform/request_queue.h"
#include "platform/store_client.h"
#include "server/backend_service.h"

namespace mirelo {

struct PlatformOptions {
    std::filesystem::path profile;  // Empty: "profile" in the user's data directory.
    std::string backendUrl;         // Empty: the embedded backend, on a database in the profile.
    std::string account = "player";
    // Where the account's key is kept. Empty: "accounts" in the profile, which then holds everything of its game. The
    // command line gives an account that is asked for by name the user's data directory's, shared by every profile.
    std::filesystem::path accountDirectory;
    // Where a window once kept the key of every profile's account. A profile that was used before and holds no key of
    // its own takes a copy of the one there, so that its player goes on with his game. Empty: none is taken.
    std::filesystem::path formerAccountDirectory;
    BackendClock clock = SystemTime;  // The embedded backend's. Unless the run is headless, another thread reads it.
    SteadyClock steadyClock = SteadyTime;  // The device's real time, on which the game's clock runs between answers.
    std::string language;                  // Empty: the system's.
    bool headless = false;
    std::string developerDevices = DeveloperDevicesOfThisBuild();
};

struct Platform {
    // Throws one readable line if an option is wrong or the profile cannot be used.
    explicit Platform(const PlatformOptions& options);

    // Delivers the answers that are ready. Call it at the start of every frame.
    void Poll();

    const std::filesystem::path profile;
    const ProfileLock lock;
    const std::filesystem::path accountDirectory;
    // For the local store. Each backend has its own, so that trying another one wipes nothing.
    const std::filesystem::path stateDirectory;

    LogBuffer log;
    Mailbox mailbox;
    Device device;
    PlatformSignIn signIn;
    AdsClient ads;
    StoreClient store;
    AnalyticsClient analytics;
    const std::unique_ptr<BackendService> embeddedBackend;  // None with a shared backend.
    RequestQueue requests;
    BackendClient backend;
};

}  // namespace mirelo
