/*
 * Answers questions about the machine, such as its language, free room and steady time, and ties a
 * profile to its device credential. Links go to a child process: OpenLink starts the opener and
 * remembers it, and a later Poll collects its exit status and runs the caller's failure callback
 * if it did not succeed. The list of running openers is what the two share, so without Poll a
 * started opener is never heard of again.
 */
#include "platform/device.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <SDL.h>
#include <spawn.h>
#include <spdlog/spdlog.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/credential_file.h"

namespace mirelo {
namespace {

// SDL hands over memory that must go back through SDL_free, not delete. The deleter is not called
// for null.
template <class T>
using SdlMemory = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

}  // namespace

std::string PreferredLanguage() {
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales());
    if (!locales || !locales->language) return LanguageOfLocale({}, {});
    return LanguageOfLocale(locales->language, locales->country ? locales->country : "");
}

bool StorageIsFull(const std::filesystem::path& directory) {
    std::filesystem::path existing = directory;
    std::error_code error;
    // Climbs to the nearest directory that exists: with only /a present, /a/b/c is probed in /a.
    // The root is its own parent, which ends the loop there.
    while (existing.has_parent_path() && existing != existing.parent_path() &&
           !std::filesystem::is_directory(existing, error)) {
        existing = existing.parent_path();
    }
    // About what the saves need to open: a page or two of the log and its index.
    constexpr std::size_t kRoom = 64 * 1024;
    std::string probe = (existing / ".room-XXXXXX").string();
    const int descriptor = mkstemp(probe.data());
    // Failing for another reason, such as missing permission, does not count as full.
    if (descriptor < 0) return errno == ENOSPC || errno == EDQUOT;
    const std::string block(kRoom, '\0');
    errno = 0;
    const ssize_t written = write(descriptor, block.data(), block.size());
    // A write that runs out of room partway succeeds with a smaller count and sets no error, so
    // the count has to be compared.
    const bool cutShort = written >= 0 && written < std::ssize(block);  // it met the end of the room
    // Some file systems assign blocks late and report the lack of room only when synced.
    const bool refused = written < 0 || (!cutShort && fsync(descriptor) != 0);
    // Taken before close and unlink, which may change errno.
    const int cause = errno;
    close(descriptor);
    unlink(probe.c_str());
    return cutShort || (refused && (cause == ENOSPC || cause == EFBIG || cause == EDQUOT));
}

std::filesystem::path UserDataDirectory() {
    const SdlMemory<char> path(SDL_GetPrefPath("", "mirelo"));
    if (!path) throw std::runtime_error(fmt::format("cannot find the user's data directory: {}", SDL_GetError()));
    return path.get();
}

std::string LanguageOfLocale(std::string_view language, std::string_view country) {
    if (language == "ko") return "Korean";
    if (language == "ja") return "Japanese";
    // The script may stand in place of the country, hence the test for Hant. So zh with TW gives
    // Chinese (Traditional), while zh with CN falls through to English.
    const bool traditional = country == "TW" || country == "HK" || country == "MO" || country.starts_with("Hant");
    return language == "zh" && traditional ? "Chinese (Traditional)" : "English";
}

std::string DeveloperDevicesOfThisBuild() {
    return MIRELO_DEVELOPER_DEVICES;
}

std::chrono::microseconds SteadyTime() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

// Members are initialized in the order of their declaration, so the credential is loaded before
// its id is looked up in the developer list. A damaged key file throws here, and no device comes
// into being.
Device::Device(const std::filesystem::path& profile, const std::string& language, bool headless,
               std::string_view developerDevices, SteadyClock steadyClock)
    : credential(LoadOrCreateCredential(profile / "device.key")),
      language(language.empty() ? PreferredLanguage() : language),
      headless(headless),
      developers(developerDevices.find(credential.id) != std::string_view::npos),
      steadyClock(std::move(steadyClock)) {}

void Device::KeepScreenAwake() const {
    if (!headless) SDL_DisableScreenSaver();
}

void Device::OpenLink(const std::string& url, std::function<void()> failed) {
    // The system's opener would as readily start a local file.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        spdlog::error("Not a web or mail address: {}", url);
        return failed();
    }
    if (headless) {
        if (!linksOpen) {
            spdlog::error("Cannot open {}: nothing here opens links", url);
            return failed();
        }
        spdlog::info("Link: {}", url);
        recordedLinks.push_back(url);
        return;
    }
    // The opener is awaited, since only its end tells whether anything took the address.
    std::string program = "xdg-open", address = url;
    // No shell is involved, so an address with & or ; in it reaches the program as one argument.
    // The array needs writable strings, hence the copies.
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t process = 0;
    // The spawn call returns its error instead of setting errno.
    if (const int error = posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments, environ); error != 0) {
        spdlog::error("Cannot open {}: {} cannot be started: {}", url, program, std::strerror(error));
        return failed();
    }
    openers.push_back({process, url, std::move(failed)});
}

void Device::Poll() {
    // Callbacks run only after the erasing is done: one that calls OpenLink again may append to
    // the list, which must not happen while it is being walked.
    std::vector<std::function<void()>> failures;
    std::erase_if(openers, [&failures](Opener& opener) {
        int status = 0;
        const pid_t ended = waitpid(opener.process, &status, WNOHANG);
        // Zero means that the opener is still running, so it is asked again at the next Poll.
        if (ended == 0) return false;
        // The status is meaningful only when waitpid returned the process, so a negative result is
        // tested first.
        if (ended < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            const std::string end = ended < 0           ? "was lost"
                                    : WIFEXITED(status) ? fmt::format("ended with status {}", WEXITSTATUS(status))
                                                        : fmt::format("was stopped by signal {}", WTERMSIG(status));
            spdlog::error("Cannot open {}: the opener {}", opener.url, end);
            failures.push_back(std::move(opener.failed));
        }
        return true;
    });
    for (const auto& failed : failures) failed();
}

}  // namespace mirelo
