// Moves the pieces of a figure by keyframes. The pose is worked out only when the figure is drawn, so an animator
// costs nothing without a window; the rules must therefore never read where a piece is.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/draw/visual.h"
#include "engine/motion/ease.h"

namespace mirelo {

struct AnimationClip {
    // X, Y and Rotation are added to the piece's rest pose, the scales multiply it, and Opacity replaces it.
    enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Opacity };
    struct Key {
        float time, value;
        Ease ease = Ease::InOutSine;  // on the way to this key
    };
    struct Track {
        std::string piece;  // a descendant's name; a figure without it ignores the track
        Channel channel;
        std::vector<Key> keys;
    };

    std::string trigger;
    float seconds = 1;
    std::string next;  // the trigger that follows: its own to loop, none to hold the last pose
    std::vector<Track> tracks;
    float blendSeconds = 0.08f;  // from the pose before
};

// Add it once the pieces stand in their rest pose. It begins with the first clip; the clips must outlive it.
class Animator : public Visual {
public:
    explicit Animator(std::span<const AnimationClip> clips, Clock clock = Clock::Game) : clips(clips), clock(clock) {}

    // Starts the clip at once; a loop that is already playing goes on. An unknown trigger does nothing.
    void SetTrigger(std::string_view trigger);
    std::string_view CurrentTrigger();
    void SetSpeed(float newSpeed);

    void Build() override;
    void OnEnable() override;
    void Modify(ViewState& state) override;

private:
    using Pose = std::array<float, 6>;
    struct Piece {
        Node* node;
        Pose rest;
    };
    struct Moment {
        const AnimationClip* clip = nullptr;
        double time = 0;
    };

    const AnimationClip* FindClip(std::string_view trigger) const;
    void CatchUp();
    static Pose PoseAt(const Piece& piece, Moment moment);

    std::span<const AnimationClip> clips;
    Clock clock;
    std::vector<Piece> pieces;
    Moment current, previous;
    double sinceChange = 0;
    Microseconds caughtUpAt = 0;
    float speed = 1;
};

}  // namespace mirelo
