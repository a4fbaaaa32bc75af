/*
 * Plays clips through AudioSource on SDL's dummy driver, and once on a driver that is missing, and
 * judges the result by the played signal, the source's own state and SDL_mixer's channels. The
 * playback tests create their Audio before the sources, so that it outlives them. The limiter
 * needs no device and is given samples directly.
 */
#include "engine/audio/audio.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/limiter.h"

namespace mirelo {
namespace {

using testing::ElementsAre;

// SDL's "dummy" driver is a device that plays to nobody; a driver that does not exist is a machine with no sound.
Audio OpenAudio(const char* driver) {
    // SDL looks at the variable when its audio starts, so it has to be set before the Audio is
    // built; the 1 overwrites what an earlier call left there.
    setenv("SDL_AUDIODRIVER", driver, 1);
    return Audio(true);
}

TEST(AudioSource, BehavesAlikeWithAndWithoutADevice) {
    for (const std::string driver : {"dummy", "absent"}) {
        SCOPED_TRACE(driver);
        Audio audio = OpenAudio(driver.c_str());
        EXPECT_EQ(Audio::Device() != nullptr, driver == "dummy");
        std::vector<std::string> played;
        audio.played.connect([&](const AudioClip& clip) { played.push_back(clip.Name()); });

        // Without a clip Play announces nothing, and a one-shot is announced but does not make the
        // source count as playing.
        AudioSource source;
        source.Play();
        source.PlayOneShot(AudioClip("game_over"));
        EXPECT_FALSE(source.IsPlaying());
        source.clip = AudioClip("level_up");
        source.loop = true;
        source.Play();
        EXPECT_TRUE(source.IsPlaying());

        // Disabling ends the loop, and requests made meanwhile are dropped, not kept: get_item is
        // never announced and enabling does not resume level_up.
        source.SetEnabled(false);
        source.Play();
        source.PlayOneShot(AudioClip("get_item"));
        source.SetEnabled(true);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_THAT(played, ElementsAre("game_over", "level_up"));
    }
}

TEST(AudioSource, OverlapsOneShotsThinsOutAHailAndStopsOnlyItsOwn) {
    const Audio audio = OpenAudio("dummy");
    const AudioClip fanfare("stage_clear");
    AudioSource music;
    music.clip = fanfare;
    music.loop = true;
    music.Play();
    {
        AudioSource effects;
        effects.PlayOneShot(AudioClip("game_over"));
        // The least count of 3 is the music, game_over and one fanfare; 5 allows for three
        // fanfares out of the twenty asked for.
        for (int i = 0; i < 20; ++i) effects.PlayOneShot(fanfare);
        // A stalled machine may let a second or a third copy through.
        EXPECT_THAT(Mix_Playing(-1), testing::AllOf(testing::Ge(3), testing::Le(5)));
        music.SetVolume(0.5f);
        // The music started first and so has channel 0; a volume of -1 only asks for the present
        // one.
        EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
        EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);
    }
    // The end of the block destroys `effects` and with it its one-shots, while the loop of the
    // other source goes on.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(music.IsPlaying());
}

TEST(AudioClip, LoadsOnDemandAndCanBeReleasedWhilePlaying) {
    const Audio audio = OpenAudio("dummy");
    AudioSource source;
    source.clip = AudioClip("level_up");
    source.loop = true;
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(source.clip->IsLoaded());
        source.Play();
        EXPECT_TRUE(source.clip->IsLoaded());
        // Releasing the clip also ends its playback, and the second round shows that Play loads it
        // again.
        source.clip->Release();
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST(AudioClip, NamesItsMissingFile) {
    EXPECT_THAT([] { AudioClip("kazoo"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("audio/kazoo.wav")));
}

TEST(Limiter, TurnsALoudPassageDownWithoutFlatteningItAndRecovers) {
    Limiter limiter;
    std::vector<float> loud = {0.5f, -3.0f, 1.5f};
    limiter.Process(loud);
    // The peak of 3.0 comes down to 0.9, a gain of 0.3 that also takes 1.5 to 0.45; the sample
    // before the peak keeps its value.
    EXPECT_THAT(loud, testing::Pointwise(testing::FloatNear(0.001f), {0.5f, -0.9f, 0.45f}));
    std::vector<float> quiet(64000, 0.5f);
    limiter.Process(quiet);
    EXPECT_EQ(quiet.back(), 0.5f);
}

}  // namespace
}  // namespace mirelo
