/*
 * Builds the idle, run and attack loops of the wolf and of the flying spirits. Both use Pounce for
 * the attack and hand it the extra tracks their own bodies need, while Hover gives the flyers
 * their idle and run from a different loop and lean. The arrays are static because only spans over
 * them leave here.
 */
#include "battle/figures/clips.h"

namespace mirelo {
namespace {

using namespace clip;

// Draws back, darts at the enemy and returns, over and over.
AnimationClip Pounce(float leap, std::vector<Track> tracks) {
    // The callers add only pieces that have no track here. Each track ends at its starting value
    // by 0.8, inside the loop of 0.9, so the pounce repeats without a jump. Negative Y is up: a
    // leap of 40 has the wolf at -40 at 0.32.
    tracks.insert(tracks.end(),
                  {
                      {kWhole, X, {{0, 0}, {0.2f, -16}, {0.34f, 52, Ease::OutQuad}, {0.8f, 0}}},
                      {kWhole, Y, {{0.2f, 0}, {0.32f, -leap, Ease::OutQuad}, {0.5f, 0, Ease::InQuad}}},
                      {kWhole, Rotation, {{0, 0}, {0.2f, -10}, {0.38f, 12}, {0.7f, 0}}},
                      {kWhole, ScaleX, {{0, 1}, {0.2f, 0.9f}, {0.32f, 1.12f}, {0.6f, 1}}},
                      {"head", Rotation, {{0, 0}, {0.24f, -12}, {0.38f, 10}, {0.7f, 0}}},
                      {"armFront", Rotation, {{0, 0}, {0.24f, -50}, {0.38f, 46, Ease::OutQuad}, {0.8f, 0}}},
                  });
    // The callers build their own swings with Loop{0.9f} too, so a new length has to be set in all
    // of these places.
    return Loop{0.9f}.Named("attack", std::move(tracks));
}

AnimationClip Hover(const char* trigger, Loop loop, float lean) {
    // The legs hang at twice the lean: 0 swings them from 0 to 16, and 12 from 24 to 40.
    return loop.Named(trigger, {
                                   loop.Swing(kWhole, Y, -2, -20),
                                   loop.Swing(kWhole, Rotation, lean + 2, lean - 2, 0.2f),
                                   loop.Swing("wingBack", Rotation, 22, -24, 0, 2),
                                   loop.Swing("tail", Rotation, -10, 14, 0.2f),
                                   loop.Swing("head", Rotation, -3, 3, 0.15f),
                                   loop.Swing("armFront", Rotation, -5, 6, 0.25f),
                                   loop.Swing("legFront", Rotation, lean * 2, lean * 2 + 16, 0.3f),
                                   loop.Swing("legBack", Rotation, lean * 2, lean * 2 + 16, 0.4f),
                               });
}

}  // namespace

std::span<const AnimationClip> WolfClips() {
    constexpr Loop kRest{1.4f}, kGallop{0.4f};
    // In the gallop arms and legs turn in opposite directions, so he gathers and stretches; the
    // back limb of each pair lags by 0.1.
    static const AnimationClip clips[] = {
        kRest.Named("idle", {kRest.Swing(kWhole, ScaleY, 1, 1.035f), kRest.Swing("head", Rotation, 3, -3, 0.2f),
                             kRest.Swing("tail", Rotation, -12, 14, 0, 3)}),
        kGallop.Named("run",
                      {
                          kGallop.Swing(kWhole, Y, -22, 0),
                          kGallop.Swing(kWhole, Rotation, 7, -7, 0.25f),
                          kGallop.Swing("armFront", Rotation, -58, 36),
                          kGallop.Swing("armBack", Rotation, -58, 36, 0.1f),
                          kGallop.Swing("legFront", Rotation, 56, -36),
                          kGallop.Swing("legBack", Rotation, 56, -36, 0.1f),
                          kGallop.Swing("head", Rotation, -5, 5, 0.3f),
                          kGallop.Swing("tail", Rotation, -34, -8, 0.15f),
                      }),
        Pounce(40, {{"legFront", Rotation, {{0.2f, -12}, {0.32f, 50}, {0.55f, -12}}},
                    Loop{0.9f}.Swing("tail", Rotation, -16, 12, 0, 2)}),
    };
    return clips;
}

std::span<const AnimationClip> FlyingSpiritClips() {
    static const AnimationClip clips[] = {
        Hover("idle", {1.7f}, 0),
        Hover("run", {0.8f}, 12),
        Pounce(14,
               {Loop{0.9f}.Swing("wingBack", Rotation, 24, -26, 0, 3), Loop{0.9f}.Swing("tail", Rotation, -12, 16)}),
    };
    return clips;
}

}  // namespace mirelo
