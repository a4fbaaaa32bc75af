// An open SDL_mixer device: the loaded clips, and which source each channel plays for. The game uses `AudioSource`.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/limiter.h"

struct Mix_Chunk;

namespace mirelo {

class AudioClip;
class AudioSource;

class AudioDevice {
public:
    AudioDevice();  // throws when there is none
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    void Play(const AudioSource& source, const AudioClip& clip, bool loop);
    // Thins out a hail of one sound: copies that start together are only louder, not more.
    void PlayOneShot(const AudioSource& source, const AudioClip& clip);
    void Stop(const AudioSource& source);
    void ApplyVolume(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    bool IsLoaded(const AudioClip& clip) const;
    void Release(const AudioClip& clip);

private:
    static constexpr int kChannels = 32;

    struct Voice {
        const AudioSource* source = nullptr;
        Mix_Chunk* chunk = nullptr;
        bool oneShot = false;
        std::uint64_t startedMs = 0;
    };

    Mix_Chunk* Load(const AudioClip& clip);
    void Start(const Voice& voice, bool loop);

    std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> chunks;
    std::array<Voice, kChannels> voices;
    Limiter limiter;  // used only by the audio thread
};

}  // namespace mirelo
