/*
 * Plays the clips of sources on the channels of the mixer. Both ways of playing load the clip
 * through a cache keyed by its name and hand a Voice to Start, which notes it in the slot of the
 * channel it takes. A slot is not cleared when its sound ends, so code that asks what still sounds
 * also asks the mixer. The finished mix runs through the limiter on the audio thread.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/audio/audio_source.h"

namespace mirelo {
namespace {

constexpr int kSampleRate = 32000;  // that of the files, so that loading never resamples the ends of a loop
constexpr int kBufferFrames = 1024;
constexpr std::uint64_t kShortestRepeatMs = 55;
constexpr int kMostCopies = 3;
constexpr int kFadeOutMs = 120;

int MixerVolume(const AudioSource& source) {
    return static_cast<int>(std::lround(source.Volume() * MIX_MAX_VOLUME));
}

void Limit(void* limiter, Uint8* stream, int bytes) {
    // The size comes in bytes: 1024 frames of two floats are 8192 bytes, hence 2048 samples.
    static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

}  // namespace

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    // Floats let the sum of the channels pass full scale unharmed on its way to the limiter.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        // Copied before the shutdown below, which may change the error text. The destructor does
        // not run after a throw from here, so the subsystem is closed by hand.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(Limit, &limiter);
}

AudioDevice::~AudioDevice() {
    // The audio thread lets go of the limiter first, and the chunks are freed while the mixer is
    // still open.
    Mix_SetPostMix(nullptr, nullptr);
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Play(const AudioSource& source, const AudioClip& clip, bool loop) {
    Start({&source, Load(clip)}, loop);
}

void AudioDevice::PlayOneShot(const AudioSource& source, const AudioClip& clip) {
    const Voice shot{&source, Load(clip), true, SDL_GetTicks64()};
    int copies = 0;
    int oldest = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        const Voice& voice = voices[channel];
        // Chunks are compared and not sources, so copies started by other sources count as well.
        if (!voice.oneShot || voice.chunk != shot.chunk) continue;
        if (!Mix_Playing(channel) || Mix_FadingChannel(channel) == MIX_FADING_OUT) continue;
        // A shot 40 ms after a copy is dropped, while one 60 ms after it goes on.
        if (shot.startedMs - voice.startedMs < kShortestRepeatMs) return;
        if (copies++ == 0 || voice.startedMs < voices[oldest].startedMs) oldest = channel;
    }
    // With copies from 0, 100 and 200 ms still sounding, a shot at 300 ms fades out the one from
    // 0. A fading copy is no longer counted by the loop above.
    if (copies >= kMostCopies) Mix_FadeOutChannel(oldest, kFadeOutMs);
    // The last free channel is left for music.
    if (Mix_Playing(-1) < kChannels - 1) Start(shot, false);
}

void AudioDevice::Stop(const AudioSource& source) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (voices[channel].source != &source) continue;
        Mix_HaltChannel(channel);
        // Also drops the pointer to the source, which calls Stop as it is destroyed.
        voices[channel] = {};
    }
}

void AudioDevice::ApplyVolume(const AudioSource& source) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (voices[channel].source == &source) Mix_Volume(channel, MixerVolume(source));
    }
}

bool AudioDevice::IsPlaying(const AudioSource& source) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (voices[channel].source == &source && !voices[channel].oneShot && Mix_Playing(channel)) return true;
    }
    return false;
}

bool AudioDevice::IsLoaded(const AudioClip& clip) const {
    return chunks.contains(clip.Name());
}

void AudioDevice::Release(const AudioClip& clip) {
    // The deleter is Mix_FreeChunk, which halts the channels that still play the chunk.
    chunks.erase(clip.Name());
}

Mix_Chunk* AudioDevice::Load(const AudioClip& clip) {
    if (const auto found = chunks.find(clip.Name()); found != chunks.end()) return found->second.get();
    Mix_Chunk* chunk = Mix_LoadWAV(clip.File().c_str());
    if (!chunk) throw std::runtime_error(fmt::format("cannot load {}: {}", clip.File().string(), Mix_GetError()));
    chunks.try_emplace(clip.Name(), chunk, Mix_FreeChunk);
    return chunk;
}

void AudioDevice::Start(const Voice& voice, bool loop) {
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    voices[channel] = voice;
    // A channel keeps the volume of its last sound, so it is set before the new one starts.
    Mix_Volume(channel, MixerVolume(*voice.source));
    Mix_PlayChannel(channel, voice.chunk, loop ? -1 : 0);
}

}  // namespace mirelo
