/*
 * Checks that the sound file exists when a clip is made, and leaves the loaded data to the open
 * device, so that without one nothing counts as loaded and Release does nothing.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/base/files.h"

namespace mirelo {

AudioClip::AudioClip(std::string name) : name(std::move(name)) {
    if (!std::filesystem::is_regular_file(File())) throw std::runtime_error("missing sound " + File().string());
}

std::filesystem::path AudioClip::File() const {
    return AssetDirectory() / "audio" / (name + ".wav");
}

bool AudioClip::IsLoaded() const {
    const AudioDevice* device = Audio::Device();
    return device && device->IsLoaded(*this);
}

void AudioClip::Release() const {
    if (AudioDevice* device = Audio::Device()) device->Release(*this);
}

}  // namespace mirelo
