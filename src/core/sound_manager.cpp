/*
 * Drives one speaker for music and one for effects. A fade or a delayed volume raise runs as
 * `transition`, and a new track stops it before the clip is replaced. Effects are looked up by
 * name and played over each other without touching the music.
 */
#include "core/sound_manager.h"

#include <utility>

#include "core/wait_cache.h"
#include "engine/base/missing.h"
#include "engine/base/random.h"
#include "platform/local_store.h"

namespace mirelo {
namespace {

// Ten steps of 0.1 seconds make the fade last one second.
constexpr int kFadeSteps = 10;
constexpr float kFadeStepSeconds = 0.1f;
constexpr float kSwitchSilenceSeconds = 2;

}  // namespace

void SoundManager::Awake() {
    BGMSpeaker.loop = true;
    SoundSettingUpdate();
}

void SoundManager::OnDestroy() {
    ClearMusic();
}

void SoundManager::PlayFX(std::string_view audioName) {
    if (const AudioClip* clip = FindEffect(audioName)) {
        FXSpeaker.PlayOneShot(*clip);
    } else if (!audioName.empty()) {
        ReportMissing("sound", audioName);
    }
}

void SoundManager::SoundSettingUpdate() {
    LocalStore& store = LocalStore::Instance();
    BGMSpeaker.SetEnabled(store.GetBool("IsBgmOn", true));
    FXSpeaker.SetEnabled(store.GetBool("IsFxOn", true));
}

void SoundManager::SetBGM(const AudioClip& bgm, float volume) {
    if (!BGMSpeaker.Enabled()) return;
    // Must come first: a fade still running would go on lowering the new track and then clear it.
    transition.Stop();
    AudioClip next = bgm;  // `bgm` may be the very clip that is about to be cleared
    ClearMusic();
    BGMSpeaker.clip = std::move(next);
    BGMSpeaker.SetVolume(volume);
    BGMSpeaker.Play();
}

void SoundManager::SetBGMNull() {
    if (BGMSpeaker.Enabled()) RestartSequence(transition, FadeOut());
}

void SoundManager::SetBGMNullAndSetBGM(const AudioClip& bgm, float newVolume) {
    if (!BGMSpeaker.Enabled()) return;
    // SetBGM stops the old transition, so the raise can only be started after it. The track
    // already runs at volume 0, so its first two seconds go unheard.
    SetBGM(bgm, 0);
    transition = StartSequence(RaiseLater(newVolume));
}

const AudioClip* SoundManager::FindEffect(std::string_view audioName) const {
    if (audioName == "MonsterDie") return &Random::Decoration().Pick(FX_MonsterDie);
    const std::pair<std::string_view, const AudioClip*> effects[] = {
        {"MonsterHit", &FX_MonsterHit}, {"BossDie", &FX_BossDie},      {"GetItem", &FX_GetItem},
        {"StageClear", &FX_StageClear}, {"GameOver", &FX_GameOver},    {"LevelUp", &FX_LevelUp},
        {"PopupOpen", &FX_PopupOpen},   {"PopupClose", &FX_PopupClose}};
    for (const auto& [name, clip] : effects) {
        if (name == audioName) return clip;
    }
    // PlayFX reports this null as missing, unless the name was empty.
    return nullptr;
}

void SoundManager::ClearMusic() {
    BGMSpeaker.Stop();
    // There may be no clip, for instance when OnDestroy follows a finished fade.
    if (BGMSpeaker.clip) BGMSpeaker.clip->Release();
    BGMSpeaker.clip.reset();
}

Sequence SoundManager::FadeOut() {
    // From 0.5 the steps set 0.45, 0.4 and so on down to exactly 0 at the tenth. A start at 0
    // skips the loop and clears the music at once.
    const float startVolume = BGMSpeaker.Volume();
    // Counting steps, rather than subtracting tenths, leaves no rounding crumb that would take an eleventh.
    for (int stepsLeft = kFadeSteps - 1; BGMSpeaker.Volume() > 0; --stepsLeft) {
        BGMSpeaker.SetVolume(startVolume * stepsLeft / kFadeSteps);
        co_await WaitCache::WaitSeconds(kFadeStepSeconds);
    }
    ClearMusic();
}

Sequence SoundManager::RaiseLater(float volume) {
    co_await WaitCache::WaitSeconds(kSwitchSilenceSeconds);
    BGMSpeaker.SetVolume(volume);
}

}  // namespace mirelo
