/*
 * Builds the animation clips of the monsters: an idle breath, an attack, a collapse and a short
 * recoil. Breathe, Strike, Collapse and Recoil turn a few numbers into tracks, each a piece, a
 * channel and its timed keys. The functions at the end pick from them for a kind of figure or, for
 * the flyers, write out a loop of their own. The finished clips sit in function-local statics made
 * on the first call, because callers get only a span and the storage has to outlive it.
 */
#include "battle/figures/clips.h"

namespace mirelo {
namespace {

using namespace clip;

// Breathing, with whatever limbs the figure has trailing behind it. `liveliness` is less for the heavy ones.
AnimationClip Breathe(Loop loop, float liveliness) {
    // Swings evenly about zero: the tail's reach of 11 at liveliness 0.4 goes from -4.4 to 4.4. A
    // negative reach swaps the ends, which is how the two wings move against each other.
    const auto sway = [&](const char* piece, AnimationClip::Channel channel, float reach, float lag) {
        return loop.Swing(piece, channel, -reach * liveliness, reach * liveliness, lag);
    };
    // Width and height change in opposite directions, so the body is widest when it is lowest: at
    // liveliness 1 it goes from 1.045 by 0.95 to 0.97 by 1.045. The head's Y and the jaw ignore
    // liveliness and move as far on a heavy figure as on a light one.
    return loop.Named("idle", {
                                  loop.Swing(kWhole, ScaleX, 1 + 0.045f * liveliness, 1 - 0.03f * liveliness),
                                  loop.Swing(kWhole, ScaleY, 1 - 0.05f * liveliness, 1 + 0.045f * liveliness),
                                  loop.Swing("head", Y, 4, -2, 0.14f),
                                  sway("head", Rotation, 4, 0.3f),
                                  sway("armFront", Rotation, 10, 0.15f),
                                  sway("armBack", Rotation, -9, 0.2f),
                                  sway("tail", Rotation, 11, 0.25f),
                                  sway("wingFront", Rotation, -18, 0.1f),
                                  sway("wingBack", Rotation, 18, 0.1f),
                                  loop.Swing("jaw", Rotation, 0, -5, 0.1f),
                              });
}

// The blow lands too soon after its trigger for a wind-up, so each strike ends by winding up for the next.
AnimationClip Strike(float blow, float weight) {
    // A blow of 0.1 puts the keys at 0.04, 0.1, 0.24, 0.58 and 0.96. It has to stay below 0.44, or
    // the third key would pass the fourth. That third key gives back 15 percent of the way to
    // rest, so a lunge of -52 has eased to -44.2.
    const auto beats = [&](const char* piece, AnimationClip::Channel channel, float rest, float wound, float struck) {
        return Track{piece,
                     channel,
                     {{blow * 0.4f, wound},
                      {blow, struck, Ease::InQuad},
                      {blow + 0.14f, std::lerp(struck, rest, 0.15f), Ease::OutQuad},
                      {0.58f, rest},
                      {0.96f, wound}}};
    };
    // Weight multiplies the body's turn and stretch, but the front arm's struck angle is divided
    // by it: weight 1 swings the arm from 72 to -18, weight 0.5 from 36 to -36. It must not be
    // zero.
    return {"attack",
            1.2f,
            "idle",
            {
                beats(kWhole, X, 0, 22, -52),
                beats(kWhole, Rotation, 0, 7 * weight, -10 * weight),
                beats(kWhole, ScaleX, 1, 1 - 0.04f * weight, 1 + 0.09f * weight),
                beats(kWhole, ScaleY, 1, 1 + 0.08f * weight, 1 - 0.1f * weight),
                beats("armFront", Rotation, 0, 72 * weight, -18 / weight),
                beats("armBack", Rotation, 0, -20, 14),
                beats("head", Rotation, 0, 7, -6),
                beats("jaw", Rotation, 0, -3, -20),
                beats("legFront", Rotation, 0, -6 * weight, -8 * weight),
                beats("legBack", Rotation, 0, 4 * weight, 13 * weight),
                beats("wingFront", Rotation, 0, -16, 12),
                beats("wingBack", Rotation, 0, 16, -12),
                beats("tail", Rotation, 0, 10, -14),
            },
            blow * 0.4f};
}

// Rears with a last roar, then sinks in a heap.
AnimationClip Collapse() {
    // The last key falls on the clip's length of 1.1, so the two have to be changed together.
    const auto beats = [](const char* piece, AnimationClip::Channel channel, float rest, float reared, float fallen) {
        return Track{piece, channel, {{0, rest}, {0.3f, reared, Ease::OutQuad}, {1.1f, fallen, Ease::OutBounce}}};
    };
    return {"dead",
            1.1f,
            "",
            {
                beats(kWhole, ScaleX, 1, 0.96f, 1.08f),
                beats(kWhole, ScaleY, 1, 1.08f, 0.68f),
                beats("head", Rotation, 0, 18, -22),
                beats("head", Y, 0, -10, 110),
                beats("jaw", Rotation, 0, -20, -10),
                beats("armFront", Rotation, 0, 40, -22),
                beats("armBack", Rotation, 0, -30, 8),
                beats("wingFront", Rotation, 0, -18, 46),
                beats("wingBack", Rotation, 0, 18, -40),
                beats("tail", Rotation, 0, -12, 26),
            }};
}

// The sign of `away` turns the shove and the tilt around while the squash stays the same: -1 gives
// X -22 and Rotation -4. The tracks act on kRecoil, which no other clip here moves, so a flinch
// has no channel in common with a breath or a strike.
std::vector<AnimationClip> Recoil(float away) {
    // Peaks at 0.04 and is back at its starting value at 0.3, the length of the flinch, so no
    // offset is left behind.
    const auto jolt = [](AnimationClip::Channel channel, float rest, float jolted) {
        return Track{kRecoil, channel, {{0, rest}, {0.04f, jolted, Ease::OutQuad}, {0.3f, rest, Ease::OutBack}}};
    };
    return {
        {"still", 1, "", {}},
        {"flinch",
         0.3f,
         "",
         {jolt(X, 0, 22 * away), jolt(Rotation, 0, 4 * away), jolt(ScaleX, 1, 0.9f), jolt(ScaleY, 1, 1.05f)},
         0},
    };
}

}  // namespace

std::span<const AnimationClip> MonsterClips() {
    static const AnimationClip clips[] = {Breathe({1.0f}, 1)};
    return clips;
}

std::span<const AnimationClip> FlyingMonsterClips() {
    constexpr Loop kLoop{1.1f};
    // The wings get mirrored angles with the same lag and count, so they beat together.
    static const AnimationClip clips[] = {kLoop.Named("idle", {
                                                                  kLoop.Swing(kWhole, Y, 4, -20),
                                                                  kLoop.Swing(kWhole, Rotation, -3, 3, 0.25f),
                                                                  kLoop.Swing("wingFront", Rotation, -22, 34, 0, 3),
                                                                  kLoop.Swing("wingBack", Rotation, 22, -34, 0, 3),
                                                                  kLoop.Swing("tail", Rotation, -14, 14, 0.2f, 2),
                                                                  kLoop.Swing("armFront", Rotation, -14, 18, 0.3f),
                                                              })};
    return clips;
}

std::span<const AnimationClip> BossClips() {
    static const AnimationClip clips[] = {Breathe({1.7f}, 0.6f), Strike(0.1f, 1)};
    return clips;
}

std::span<const AnimationClip> GiantClips() {
    // The giant's blow lands at 0.2, the boss's at 0.1, and its breath is slower and shallower. Of
    // the sets here only this one has a "dead" clip.
    static const AnimationClip clips[] = {Breathe({2.4f}, 0.4f), Strike(0.2f, 0.5f), Collapse()};
    return clips;
}

std::span<const AnimationClip> RecoilClips(bool facesRight) {
    // The returned span points into one of these vectors, so they can't be plain locals. A figure
    // that faces right is thrown to the left, backwards from where it looks.
    static const std::vector<AnimationClip> toTheLeft = Recoil(-1), toTheRight = Recoil(1);
    return facesRight ? toTheLeft : toTheRight;
}

}  // namespace mirelo
