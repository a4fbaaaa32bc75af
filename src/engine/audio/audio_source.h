// A speaker: it plays one clip of its own, and any number of one-shots over it.
#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"

namespace mirelo {

class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() { Stop(); }

    // A disabled source plays nothing. Disabling stops it; enabling does not start it again.
    void SetEnabled(bool value);
    bool Enabled() const { return enabled; }

    void SetVolume(float value);  // kept within 0 to 1; also applies to what is already playing
    float Volume() const { return volume; }

    void Play();  // `clip` from its beginning, in place of whatever the source was playing
    void PlayOneShot(const AudioClip& shot);
    void Stop();  // one-shots too
    // Whether `clip` is playing. With no device, one that does not loop is over at once.
    bool IsPlaying() const;

    // Both take effect at the next Play.
    std::optional<AudioClip> clip;
    bool loop = false;

private:
    bool enabled = true;
    bool looping = false;
    float volume = 1;
};

}  // namespace mirelo
