/*
 * Builds the game's outside services from the launch options and moves them on once a frame. An
 * empty backend address selects a backend inside this process, and any other an HTTP client; both
 * sit behind the same transport, so the request queue need not know which it has.
 */
#include "platform/platform.h"

#include <spdlog/spdlog.h>

#include "platform/credential_file.h"
#include "platform/http_client.h"
#include "server/secrets.h"

namespace mirelo {
namespace {

namespace fs = std::filesystem;

class EmbeddedTransport : public Transport {
public:
    explicit EmbeddedTransport(BackendService& service) : service(service) {}
    ApiAnswer Exchange(const ApiRequest& request) override { return service.Handle(request); }

private:
    BackendService& service;
};

fs::path MakeStateDirectory(const fs::path& profile, const std::string& backendUrl) {
    fs::path directory = profile / "state" / "embedded";
    if (!backendUrl.empty()) {
        const BackendUrl url(backendUrl);
        // Replaces the last part, "embedded", with 16 characters of the digest. It is taken from
        // the normalized address, so two spellings of one server share a directory.
        directory.replace_filename(Digest(url.origin + url.path).substr(0, 16));
    }
    fs::create_directories(directory);
    return directory;
}

// Before the device's key is made, which tells a profile that was used before from a new one.
fs::path AccountDirectory(const PlatformOptions& options, const fs::path& profile) {
    if (!options.accountDirectory.empty()) return options.accountDirectory;
    const fs::path directory = profile / "accounts", key = options.account + ".key";
    const fs::path former = options.formerAccountDirectory / key;
    // The name is checked here as well, because it becomes part of a path before the sign-in gets
    // to refuse it. A profile without a device key is new and copies nothing.
    if (!options.formerAccountDirectory.empty() && IsAccountName(options.account) &&
        fs::exists(profile / "device.key") && !fs::exists(directory / key) && fs::exists(former)) {
        CopyCredential(former, directory / key);
        spdlog::info("The profile keeps a copy of {} from now on", former.string());
    }
    return directory;
}

std::unique_ptr<Transport> MakeTransport(const PlatformOptions& options, BackendService* embedded) {
    if (embedded) return std::make_unique<EmbeddedTransport>(*embedded);
    return std::make_unique<HttpClient>(BackendUrl(options.backendUrl));
}

RequestPacing PacingOf(const PlatformOptions& options) {
    if (!options.headless) return RequestPacing::Background;
    return options.backendUrl.empty() ? RequestPacing::NextFrame : RequestPacing::RealTime;
}

}  // namespace

// Initialization follows the order of declaration in the struct. The account directory must be
// settled before the device makes its key, and the embedded backend must exist before the queue,
// whose transport keeps a reference to it. Destruction runs in reverse, so the queue goes before
// that backend.
Platform::Platform(const PlatformOptions& options)
    : profile(options.profile.empty() ? UserDataDirectory() / "profile" : fs::absolute(options.profile)),
      lock(profile),
      accountDirectory(AccountDirectory(options, profile)),
      stateDirectory(MakeStateDirectory(profile, options.backendUrl)),
      device(profile, options.language, options.headless, options.developerDevices, options.steadyClock),
      signIn(mailbox, accountDirectory, options.account),
      ads(mailbox),
      store(mailbox),
      analytics(mailbox),
      embeddedBackend(options.backendUrl.empty()
                          ? std::make_unique<BackendService>(profile / "backend.db", options.clock)
                          : nullptr),
      requests(MakeTransport(options, embeddedBackend.get()), PacingOf(options)),
      backend(requests) {}

void Platform::Poll() {
    device.Poll();
    // Comes after the device, so what a failed link's callback posts is still delivered in this
    // frame.
    mailbox.Deliver();
    requests.Poll();
}

}  // namespace mirelo
