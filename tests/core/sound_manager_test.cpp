/*
 * Plays effects and music through SoundManager on a device that nobody hears. The fixture notes
 * the name of each clip that Audio reports as played, and the tests compare that list, the state
 * of the music speaker and the settings in the store. Fades and pauses advance only as the engine
 * is run, so the tests step to just before a change and then over it.
 */
#include "core/sound_manager.h"

#include <cstdlib>
#include <set>

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/base/missing.h"
#include "engine/base/random.h"
#include "platform/local_store.h"
#include "support/temp_directory.h"

namespace mirelo {
namespace {

using testing::ElementsAre;

class Sound : public testing::Test {
protected:
    Sound() {
        audio.played.connect([this](const AudioClip& clip) { played.push_back(clip.Name()); });
    }

    static Audio OpenUnheardDevice() {
        // SDL reads the variable when it opens the audio device, so it must be set before Audio is
        // built.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return Audio(true);
    }

    // Members are built in this order: the store needs the directory's path.
    TempDirectory profile;
    LocalStore store{profile.path()};
    Audio audio = OpenUnheardDevice();
    Engine engine;
    std::vector<std::string> played;
};

TEST_F(Sound, EachNamePlaysItsEffectAndOthersNothing) {
    for (const char* name : {"StageClear", "PopupClose", "GetItem", "BossDie", "FX_LevelUp", "GameOver", "LevelUp", "",
                             "PopupOpen", "MonsterHit"}) {
        SoundManager::Instance().PlayFX(name);
    }
    // Ten names give eight clips: the empty name is silent without a report, while the unknown
    // FX_LevelUp is noted as missing.
    EXPECT_THAT(played, ElementsAre("stage_clear", "popup_close", "get_item", "boss_die", "game_over", "level_up",
                                    "popup_open", "monster_hit"));
    EXPECT_THAT(TakeMissing(), ElementsAre("sound FX_LevelUp"));
}

TEST_F(Sound, DeathsUseEveryVariantAndLeaveTheRulesChanceAlone) {
    Random::SeedAll(1);
    // This copy stands where the rules' generator stands now. If choosing a death sound drew from
    // that generator, the two would differ in the last check.
    Random untouched = Random::Rules();
    for (int i = 0; i < 60; ++i) SoundManager::Instance().PlayFX("MonsterDie");
    EXPECT_EQ(std::set(played.begin(), played.end()).size(), SoundManager::Instance().FX_MonsterDie.size());
    EXPECT_EQ(Random::Rules().Range(0, 1'000'000), untouched.Range(0, 1'000'000));
}

TEST_F(Sound, SettingsApplyAtCreationAndOnUpdateOnly) {
    // The first call of Instance creates the manager, so the setting must be stored before it.
    store.SetBool("IsFxOn", false);
    SoundManager& sound = SoundManager::Instance();
    sound.SetBGM(sound.BGM_Main, 1);
    store.SetBool("IsFxOn", true);
    store.SetBool("IsBgmOn", false);
    sound.PlayFX("LevelUp");
    EXPECT_TRUE(sound.BGMSpeaker.IsPlaying());

    // Only now do the new settings count: effects are heard, and the three music calls that follow
    // must leave the old clip and volume in place.
    sound.SoundSettingUpdate();
    sound.PlayFX("GetItem");
    sound.SetBGM(sound.FX_GameOver, 0.5f);
    sound.SetBGMNullAndSetBGM(sound.FX_GameOver, 0.5f);
    sound.SetBGMNull();
    EXPECT_EQ(sound.BGMSpeaker.clip, sound.BGM_Main);
    EXPECT_EQ(sound.BGMSpeaker.Volume(), 1);

    store.SetBool("IsBgmOn", true);
    sound.SoundSettingUpdate();
    // Switching music on again does not resume it.
    EXPECT_FALSE(sound.BGMSpeaker.IsPlaying());
    EXPECT_THAT(played, ElementsAre("main_theme", "get_item"));
}

TEST_F(Sound, NewMusicReleasesTheOldAndOutlivesItsFade) {
    SoundManager& sound = SoundManager::Instance();
    sound.SetBGM(sound.FX_GameOver, 1);
    sound.SetBGMNull();
    sound.SetBGM(sound.BGM_Main, 0.5f);
    // Longer than a whole fade, so a fade still running from the old music would have silenced the
    // new.
    engine.RunSeconds(2);
    EXPECT_FALSE(sound.FX_GameOver.IsLoaded());
    EXPECT_TRUE(sound.BGMSpeaker.IsPlaying());
    EXPECT_TRUE(sound.BGMSpeaker.loop);
    EXPECT_EQ(sound.BGMSpeaker.Volume(), 0.5f);
}

TEST_F(Sound, AFadeTakesTenSteps) {
    SoundManager& sound = SoundManager::Instance();
    sound.SetBGM(sound.FX_GameOver, 0.7f);
    sound.SetBGMNull();
    // The first of the ten steps falls within the call itself: 0.7 less 0.07.
    EXPECT_FLOAT_EQ(sound.BGMSpeaker.Volume(), 0.63f);
    engine.RunSeconds(0.98);
    EXPECT_EQ(sound.BGMSpeaker.Volume(), 0);
    EXPECT_TRUE(sound.BGMSpeaker.IsPlaying());
    engine.Frame();
    EXPECT_FALSE(sound.BGMSpeaker.IsPlaying());
    EXPECT_FALSE(sound.BGMSpeaker.clip);
}

TEST_F(Sound, ASwitchIsSilentForTwoSeconds) {
    SoundManager& sound = SoundManager::Instance();
    sound.SetBGMNullAndSetBGM(sound.FX_GameOver, 0.8f);
    engine.RunSeconds(1.98);
    EXPECT_TRUE(sound.BGMSpeaker.IsPlaying());
    // The new clip already plays during the pause, but at volume 0.
    EXPECT_EQ(sound.BGMSpeaker.Volume(), 0);
    engine.Frame();
    EXPECT_EQ(sound.BGMSpeaker.Volume(), 0.8f);
}

}  // namespace
}  // namespace mirelo
