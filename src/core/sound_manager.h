// Plays the music and the named sound effects, as far as the two sound settings allow.
#pragma once

#include <array>
#include <string_view>

#include "core/scene_singleton.h"
#include "engine/audio/audio_source.h"

namespace mirelo {

class SoundManager : public SceneSingleton<SoundManager> {
public:
    void Awake() override;
    void OnDestroy() override;

    // `audioName` is the name of an effect's field without "FX_"; any other plays nothing and is reported missing.
    void PlayFX(std::string_view audioName);
    // Follows the stored settings. Music that was switched off stays silent until the next SetBGM.
    void SoundSettingUpdate();

    // Each of these does nothing while music is off, and otherwise ends a fade or switch that is under way.
    void SetBGM(const AudioClip& bgm, float volume);
    void SetBGMNull();                                                // fades out in a second
    void SetBGMNullAndSetBGM(const AudioClip& bgm, float newVolume);  // silent for its first two seconds

    AudioSource BGMSpeaker;
    AudioSource FXSpeaker;

    const AudioClip BGM_Main{"main_theme"};
    const AudioClip BGM_Dungeon = BGM_Main;  // the dungeons have no tune of their own

    const std::array<AudioClip, 4> FX_MonsterDie{AudioClip("monster_die_1"), AudioClip("monster_die_2"),
                                                 AudioClip("monster_die_3"), AudioClip("monster_die_4")};
    const AudioClip FX_MonsterHit{"monster_hit"};
    const AudioClip FX_BossDie{"boss_die"};
    const AudioClip FX_GetItem{"get_item"};
    const AudioClip FX_StageClear{"stage_clear"};
    const AudioClip FX_GameOver{"game_over"};
    const AudioClip FX_LevelUp{"level_up"};
    const AudioClip FX_PopupOpen{"popup_open"};
    const AudioClip FX_PopupClose{"popup_close"};

private:
    const AudioClip* FindEffect(std::string_view audioName) const;
    void ClearMusic();
    Sequence FadeOut();
    Sequence RaiseLater(float volume);

    SequenceHandle transition;
};

}  // namespace mirelo
