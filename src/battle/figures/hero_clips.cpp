/*
 * Builds the hero's clips, each a set of tracks that move one channel of one named piece. The
 * loops are made of swings that share a period, with lags that let the head, arms and cape trail
 * behind the body. The single moves are written as poses at fixed beats, through small helpers
 * that take a piece's values in the order of the beats. HeroClips passes each clip through
 * Wearing, which adds the tracks for the face, and keeps the results for as long as the program
 * runs.
 */
#include "battle/figures/clips.h"

namespace mirelo {
namespace {

using namespace clip;

constexpr const char *kCalm = "face", *kFierce = "faceAttack", *kDazed = "faceDefeat";

// Shows one of the three faces, and the calm one from `until` on.
AnimationClip Wearing(std::string_view face, AnimationClip clip, float until = INFINITY) {
    // Each clip gets a track for all three faces, so that the one it wants is shown and the other
    // two are hidden.
    for (const char* each : {kCalm, kFierce, kDazed}) {
        const float before = each == face ? 1 : 0, after = each == kCalm ? 1 : 0;
        // Two keys at the same moment make the face change at once, with no blend. For the attack,
        // worn fierce until 0.7 of 1 second, the fierce face goes from 1 to 0 there, the calm one
        // from 0 to 1, and the dazed one stays at 0. With the default of infinity the face is held
        // throughout.
        clip.tracks.push_back(until < clip.seconds ? Track{each, Opacity, {{until, before}, {until, after}}}
                                                   : Hold(each, Opacity, before));
    }
    return clip;
}

AnimationClip Idle() {
    const Loop loop{1.5f};
    // Lags are fractions of a swing: the cape's 0.3 puts it 0.45 seconds behind the body in this
    // loop of 1.5. The legs are held at the angles from which the attack and the landing start or
    // to which they return.
    return loop.Named("idle", {
                                  loop.Swing(kWhole, ScaleY, 1, 1.025f),
                                  loop.Swing("head", Y, 2, -2, 0.12f),
                                  loop.Swing("head", Rotation, 1, -1.5f, 0.2f),
                                  loop.Swing("armFront", Rotation, 2, -4, 0.15f),
                                  loop.Swing("armBack", Rotation, 3, -5, 0.15f),
                                  loop.Swing("cape", Rotation, -12, -2, 0.3f),
                                  Hold("legFront", Rotation, 5),
                                  Hold("legBack", Rotation, -5),
                              });
}

// At ease, for the screens that show him off: he sways, and the wind plays with his cape.
AnimationClip FrontIdle() {
    const Loop loop{3.2f};
    // The last argument is how often a piece swings within the loop. It has to be whole for the
    // loop to close without a jump: he breathes twice, every 1.6 seconds, while the cape flutters
    // three times. Width shrinks as height grows, so that he seems to keep his bulk.
    return loop.Named("frontidle", {
                                       loop.Swing(kWhole, ScaleY, 1, 1.03f, 0, 2),
                                       loop.Swing(kWhole, ScaleX, 1.01f, 0.99f, 0, 2),
                                       loop.Swing("head", Y, 2, -2, 0.12f, 2),
                                       loop.Swing("head", Rotation, 3, -4),
                                       loop.Swing("armFront", Rotation, 4, -8, 0.1f),
                                       loop.Swing("weapon", Rotation, 2, -3, 0.2f),
                                       loop.Swing("armBack", Rotation, 4, -8, 0.15f, 2),
                                       loop.Swing("cape", Rotation, -8, 8, 0, 3),
                                       loop.Swing("cape", ScaleX, 0.94f, 1.06f, 0.25f, 3),
                                       Hold("legFront", Rotation, 6),
                                       Hold("legBack", Rotation, -6),
                                   });
}

// Two strides. He is highest with his legs apart, and each leg is drawn up as it comes forward.
AnimationClip Run() {
    const Loop loop{0.48f};
    // The legs take the same two angles in opposite order, and each arm swings against the leg on
    // its side. The lag of 0.25 puts a leg's shortest moment midway through its forward swing: the
    // front leg goes from 52 to -68 between 0.24 and 0.48 seconds and is shortest, at 0.74, at
    // 0.36. The body bobs twice a loop, once for each stride.
    return loop.Named("run", {
                                 loop.Swing(kWhole, Y, -20, 2, 0, 2),
                                 loop.Swing(kWhole, Rotation, 7, 11, 0, 2),
                                 loop.Swing(kWhole, ScaleY, 1.03f, 0.96f, 0, 2),
                                 loop.Swing("legFront", Rotation, -68, 52),
                                 loop.Swing("legFront", ScaleY, 1.05f, 0.74f, 0.25f),
                                 loop.Swing("legFront", X, 20, 4),
                                 loop.Swing("legBack", Rotation, 52, -68),
                                 loop.Swing("legBack", ScaleY, 0.74f, 1.05f, 0.25f),
                                 loop.Swing("legBack", X, -20, -4),
                                 loop.Swing("armFront", Rotation, 48, -16),
                                 loop.Swing("weapon", Rotation, -50, 2, 0.04f),
                                 loop.Swing("armBack", Rotation, -58, 56),
                                 loop.Swing("head", Y, -2, 4, 0.2f, 2),
                                 loop.Swing("head", Rotation, -7, -3, 0.2f, 2),
                                 loop.Swing("cape", Rotation, 6, 26, 0.3f, 2),
                                 loop.Swing("cape", ScaleX, 1.2f, 1.04f, 0.05f, 2),
                                 loop.Swing("cape", ScaleY, 0.8f, 0.98f, 0.05f, 2),
                             });
}

// He coils with the sword behind his head, lunges into the cut, lets it carry through, and comes back on guard.
AnimationClip Attack() {
    // The blow at 0.2 is the moment promised in clips.h, so it can't be moved here alone.
    constexpr float kCoiled = 0.12f, kBlow = 0.2f, kThrough = 0.32f, kHeld = 0.46f, kBack = 0.85f;
    // Takes a piece's value at rest, coiled, at the blow and at the end of the cut. From there it
    // drifts a tenth of the way back until kHeld, which gives the cut some weight, and then
    // returns to rest. The front arm goes 0, -190, -46, -14, then -12.6, and 0 again.
    const auto beats = [](const char* piece, AnimationClip::Channel channel, float rest, float coiled, float blow,
                          float through) {
        return Track{piece,
                     channel,
                     {{0, rest},
                      {kCoiled, coiled, Ease::OutQuad},
                      {kBlow, blow, Ease::InQuad},
                      {kThrough, through, Ease::OutQuad},
                      {kHeld, std::lerp(through, rest, 0.1f)},
                      {kBack, rest}}};
    };
    return {"attack1",
            1,
            "idle",
            {
                beats(kWhole, X, 0, -22, 34, 42),
                beats(kWhole, Rotation, 0, -11, 10, 14),
                beats(kWhole, ScaleX, 1, 0.95f, 1.08f, 1.04f),
                beats(kWhole, ScaleY, 1, 1.07f, 0.95f, 0.93f),
                beats("armFront", Rotation, 0, -190, -46, -14),
                beats("armFront", X, 0, -14, 26, 24),
                beats("weapon", Rotation, 0, 62, 52, 44),
                beats("armBack", Rotation, 0, -48, 60, 78),
                beats("legFront", Rotation, 5, 16, 26, 26),
                beats("legBack", Rotation, -5, -16, -42, -44),
                beats("head", Rotation, 0, -5, -2, 2),
                beats("cape", Rotation, -8, -18, 12, 34),
            },
            0.05f};
}

AnimationClip Landing() {
    // The first key is at 0.28, so the falling pose stands until just before he touches down at
    // 0.3. The crouch is deepest at 0.36; a quarter of it is undone by 0.5 and the rest by 0.85.
    // His height goes 1.2, 0.72, 0.79, 1.
    const auto beats = [](const char* piece, AnimationClip::Channel channel, float rest, float falling,
                          float crouched) {
        return Track{piece,
                     channel,
                     {{0.28f, falling},
                      {0.36f, crouched, Ease::OutQuad},
                      {0.5f, std::lerp(crouched, rest, 0.25f)},
                      {0.85f, rest, Ease::OutBack}}};
    };
    return {"landing",
            0.9f,
            "idle",
            {
                beats(kWhole, ScaleX, 1, 0.86f, 1.24f),
                beats(kWhole, ScaleY, 1, 1.2f, 0.72f),
                beats("head", Y, 0, -4, 12),
                beats("head", Rotation, 0, 8, 6),
                beats("armFront", Rotation, 0, -26, 0),
                beats("weapon", Rotation, 0, 14, 26),
                beats("armBack", Rotation, 0, -90, -44),
                beats("legFront", Rotation, 5, 12, 30),
                beats("legBack", Rotation, -5, -24, -32),
                beats("cape", Rotation, -8, 66, 10),
            },
            0};
}

// He hops round to face the way he came, and sags.
AnimationClip Turn() {
    // The width passes through 0 at 0.15 seconds, halfway between 0.06 and 0.24, which is also the
    // top of the hop, so the flip to the mirror image falls at its highest point. It ends at -1,
    // and no clip is named to follow, unlike the attack's "idle".
    return {"turn",
            1,
            "",
            {
                {kWhole, ScaleX, {{0.06f, 1}, {0.24f, -1}}},
                {kWhole, Y, {{0, 0}, {0.15f, -56, Ease::OutQuad}, {0.3f, 0, Ease::InQuad}}},
                {kWhole, ScaleY, {{0, 1}, {0.15f, 1.08f}, {0.34f, 0.86f}, {0.5f, 0.98f}, {0.82f, 0.95f}, {1, 0.84f}}},
                {"head", Rotation, {{0.15f, -8}, {0.45f, 13}, {0.7f, 7}, {1, 12}}},
                {"head", Y, {{0.25f, 0}, {0.5f, 9}}},
                {"armFront", Rotation, {{0, 0}, {0.15f, 120}, {0.5f, 46, Ease::OutBack}}},
                {"armBack", Rotation, {{0, 0}, {0.15f, -70}, {0.5f, 22, Ease::OutBack}}},
                {"cape", Rotation, {{0, 0}, {0.28f, 30}, {0.7f, -24}}},
            }};
}

AnimationClip JumpUp() {
    // He ends narrow and tall, 0.82 by 1.25, close to the 0.86 by 1.2 with which the landing
    // begins, so the two can be played one after the other without a visible change of shape.
    return {"jumpup",
            0.3f,
            "",
            {
                {kWhole, ScaleX, {{0, 1.1f}, {0.12f, 0.82f}}},
                {kWhole, ScaleY, {{0, 0.85f}, {0.12f, 1.25f}}},
                Hold("head", Rotation, -12),
                Hold("armFront", Rotation, 70),
                Hold("armBack", Rotation, -110),
                Hold("legFront", Rotation, 14),
                Hold("legBack", Rotation, -28),
                Hold("cape", Rotation, -40),
            }};
}

}  // namespace

std::span<const AnimationClip> HeroClips() {
    // Static because the span returned points into this array, which therefore has to outlive the
    // call. The clips are built once, on the first call. The fierce face gives way at 0.7 and
    // 0.65, while he is still on his way back to rest at 0.85.
    static const AnimationClip clips[] = {
        Wearing(kCalm, Idle()),           Wearing(kCalm, FrontIdle()),        Wearing(kCalm, Run()),
        Wearing(kFierce, Attack(), 0.7f), Wearing(kFierce, Landing(), 0.65f), Wearing(kDazed, Turn()),
        Wearing(kFierce, JumpUp()),
    };
    return clips;
}

}  // namespace mirelo
