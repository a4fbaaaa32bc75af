// The keyframes of every kind of figure, and the short way to write them.
#pragma once

#include "engine/motion/animator.h"

namespace mirelo {

// "idle", "frontidle", "run", "attack1" (one second, the blow at 0.2), "landing" (touches down at 0.3), "turn",
// "jumpup".
std::span<const AnimationClip> HeroClips();
// "idle", "run", "attack"; all loop.
std::span<const AnimationClip> WolfClips();
std::span<const AnimationClip> FlyingSpiritClips();
// "idle".
std::span<const AnimationClip> MonsterClips();
std::span<const AnimationClip> FlyingMonsterClips();
// "idle", "attack" (one second, the blow at 0.1).
std::span<const AnimationClip> BossClips();
// The dungeon bosses: "idle", "attack" (one second, the blow at 0.2), "dead".
std::span<const AnimationClip> GiantClips();
// "flinch", which moves only `clip::kRecoil`.
std::span<const AnimationClip> RecoilClips(bool facesRight);

// A positive rotation swings a hanging limb to the left. A negative Y is up.
namespace clip {

using enum AnimationClip::Channel;
using Track = AnimationClip::Track;

// The two nodes that hold all the pieces, turning and squashing about the feet.
inline constexpr char kRecoil[] = "recoil";
inline constexpr char kWhole[] = "whole";

inline Track Hold(const char* piece, AnimationClip::Channel channel, float value) {
    return {piece, channel, {{0, value}}};
}

// Makes the tracks of a loop of `seconds`.
struct Loop {
    float seconds;

    // Swings from `first` to `second` and back, `times` in each loop, `lag` of a swing behind the beat.
    Track Swing(const char* piece, AnimationClip::Channel channel, float first, float second, float lag = 0,
                int times = 1) const {
        Track track{piece, channel, {}};
        for (int half = -2; half <= 2 * times; ++half) {
            track.keys.push_back({(half / 2.f + lag) * seconds / times, half % 2 ? second : first});
        }
        return track;
    }

    AnimationClip Named(const char* trigger, std::vector<Track> tracks) const {
        return {trigger, seconds, trigger, std::move(tracks), 0.12f};
    }
};

}  // namespace clip
}  // namespace mirelo
