/*
 * Opens the sound device when asked, and turns a failure to open it into a log line, after which
 * Device() gives null.
 */
#include "engine/audio/audio.h"

#include <spdlog/spdlog.h>

#include "engine/audio/audio_device.h"

namespace mirelo {

Audio::Audio(bool openDevice) {
    if (!openDevice) return;
    try {
        device = std::make_unique<AudioDevice>();
    } catch (const std::runtime_error& error) {
        spdlog::info("Playing without sound: {}", error.what());
    }
}

Audio::~Audio() = default;

AudioDevice* Audio::Device() {
    return Exists() ? Instance().device.get() : nullptr;
}

}  // namespace mirelo
