#include "platform/device.h"

#include <memory>

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "platform/credential_file.h"

namespace mirelo {
namespace {

template <class T>
using SdlMemory = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

std::string PreferredLanguage() {
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales());
    if (!locales || !locales->language) return LanguageOfLocale({}, {});
    return LanguageOfLocale(locales->language, locales->country ? locales->country : "");
}

}  // namespace

std::filesystem::path UserDataDirectory() {
    const SdlMemory<char> path(SDL_GetPrefPath("", "mirelo"));
    if (!path) throw std::runtime_error(fmt::format("cannot find the user's data directory: {}", SDL_GetError()));
    return path.get();
}

std::string LanguageOfLocale(std::string_view language, std::string_view country) {
    if (language == "ko") return "Korean";
    if (language == "ja") return "Japanese";
    const bool traditional = country == "TW" || country == "HK" || country == "MO" || country.starts_with("Hant");
    return language == "zh" && traditional ? "Chinese (Traditional)" : "English";
}

std::string DeveloperDevicesOfThisBuild() {
    return MIRELO_DEVELOPER_DEVICES;
}

Device::Device(const std::filesystem::path& profile, const std::string& language, bool headless,
               std::string_view developerDevices)
    : credential(LoadOrCreateCredential(profile / "device.key")),
      language(language.empty() ? PreferredLanguage() : language),
      headless(headless),
      developers(developerDevices.find(credential.id) != std::string_view::npos) {}

void Device::KeepScreenAwake() const {
    if (!headless) SDL_DisableScreenSaver();
}

bool Device::OpenLink(const std::string& url) {
    // The system's opener would as readily start a local file.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        spdlog::error("Not a web or mail address: {}", url);
        return false;
    }
    if (headless) {
        if (!linksOpen) {
            spdlog::error("Cannot open {}: nothing here opens links", url);
            return false;
        }
        spdlog::info("Link: {}", url);
        recordedLinks.push_back(url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        spdlog::error("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace mirelo
