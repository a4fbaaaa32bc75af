// The machine that the game runs on. Each profile counts as a device of its own.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/base/service.h"
#include "server/protocol.h"

namespace mirelo {

// Where the user's own Mirelo files live. It is made if need be.
std::filesystem::path UserDataDirectory();

// The game's language for a locale such as ("zh", "TW"): "Korean", "Japanese", "Chinese (Traditional)" or "English".
std::string LanguageOfLocale(std::string_view language, std::string_view country);
// The same for the system's first choice of locale.
std::string PreferredLanguage();

// Whether the storage that holds the directory has too little room left to take a small file. When the directory is
// missing, the nearest one above it is asked.
bool StorageIsFull(const std::filesystem::path& directory);

// The ids of the devices that may switch developer mode on, with commas between; none unless the build names some.
std::string DeveloperDevicesOfThisBuild();

// Real time that only ever moves on, from some start of its own: setting the device's clock does not move it.
using SteadyClock = std::function<std::chrono::microseconds()>;
std::chrono::microseconds SteadyTime();

class Device : public Service<Device> {
public:
    // An empty language means the system's.
    Device(const std::filesystem::path& profile, const std::string& language, bool headless,
           std::string_view developerDevices, SteadyClock steadyClock = SteadyTime);

    const std::string& Id() const { return credential.id; }
    bool IsDevelopers() const { return developers; }
    // What the backend's device login takes.
    const Credential& LoginCredential() const { return credential; }
    const std::string& SystemLanguage() const { return language; }
    // Real time, however the game's own time is held.
    std::chrono::microseconds SteadyNow() const { return steadyClock(); }

    void KeepScreenAwake() const;

    // Opens a web or mail address outside the game through the desktop's opener; a run without a window only records
    // it. `failed` runs when nothing could open it, such as on a device without a browser: at once, or from Poll when
    // the opener has said so.
    void OpenLink(const std::string& url, std::function<void()> failed);
    const std::vector<std::string>& RecordedLinks() const { return recordedLinks; }
    // For tests: while it is off, a run without a window can open no link.
    void SetLinksOpen(bool value) { linksOpen = value; }

    // Hears how the openers that have been started ended. Call it at the start of every frame.
    void Poll();

private:
    struct Opener {
        int process;
        std::string url;
        std::function<void()> failed;
    };

    Credential credential;
    std::string language;
    bool headless;
    bool developers;
    SteadyClock steadyClock;
    bool linksOpen = true;
    std::vector<std::string> recordedLinks;
    std::vector<Opener> openers;
};

}  // namespace mirelo
