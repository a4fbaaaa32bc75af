/*
 * Holds the state of one speaker and passes its requests to the open device, if there is one. The
 * played signal goes out with or without a device, once the device call has returned. What the
 * last Play started is remembered in looping, which answers for IsPlaying when there is no device.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"

namespace mirelo {

void AudioSource::SetEnabled(bool value) {
    enabled = value;
    if (!enabled) Stop();
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    if (AudioDevice* device = Audio::Device()) device->ApplyVolume(*this);
}

void AudioSource::Play() {
    Stop();
    if (!enabled || !clip) return;
    // Copied, so that changing loop later does not alter the answer for the current sound.
    looping = loop;
    if (AudioDevice* device = Audio::Device()) device->Play(*this, *clip, loop);
    Audio::Instance().played(*clip);
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    if (!enabled) return;
    if (AudioDevice* device = Audio::Device()) device->PlayOneShot(*this, shot);
    Audio::Instance().played(shot);
}

void AudioSource::Stop() {
    looping = false;
    if (AudioDevice* device = Audio::Device()) device->Stop(*this);
}

bool AudioSource::IsPlaying() const {
    const AudioDevice* device = Audio::Device();
    return device ? device->IsPlaying(*this) : looping;
}

}  // namespace mirelo
