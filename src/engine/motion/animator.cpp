/*
 * Plays keyframe clips on the descendants of a node and blends briefly from one clip to the next.
 * No clock ticks here: CatchUp adds the time passed since the last call, and whatever reads or
 * changes the playing clip calls it first. Modify then works out each pose from the rest pose kept
 * by Build, never from the last frame, so errors cannot pile up.
 */
#include "engine/motion/animator.h"

namespace mirelo {
namespace {

using Channel = AnimationClip::Channel;

// Needs at least one key, sorted by time. Before the first key and after the last the value holds.
// In between, from->time <= time < to->time, so the division is never by zero, even where two keys
// share a time.
float ValueAt(const std::vector<AnimationClip::Key>& keys, float time) {
    const auto to = std::ranges::upper_bound(keys, time, {}, &AnimationClip::Key::time);
    if (to == keys.begin()) return to->value;
    const auto from = to - 1;
    if (to == keys.end()) return from->value;
    return std::lerp(from->value, to->value, Eased(to->ease, (time - from->time) / (to->time - from->time)));
}

}  // namespace

void Animator::Build() {
    current.clip = clips.empty() ? nullptr : &clips.front();
    for (const AnimationClip& clip : clips) {
        for (const AnimationClip::Track& track : clip.tracks) {
            Node* piece = node().FindDescendant(track.piece);
            // Several tracks may move one piece, but its rest pose is taken once.
            if (!piece || std::ranges::count(pieces, piece, &Piece::node)) continue;
            const Vec2 at(piece->position.x, piece->position.y);
            pieces.push_back({piece, {at.x, at.y, piece->rotation, piece->scale.x, piece->scale.y, piece->opacity}});
        }
    }
}

void Animator::OnEnable() {
    // Time spent disabled is not played: the clip resumes where it stood, without a blend.
    caughtUpAt = Time::Now(clock);
    previous = {};
}

const AnimationClip* Animator::FindClip(std::string_view trigger) const {
    const auto found = std::ranges::find(clips, trigger, &AnimationClip::trigger);
    return found == clips.end() ? nullptr : &*found;
}

void Animator::SetTrigger(std::string_view trigger) {
    CatchUp();
    const AnimationClip* clip = FindClip(trigger);
    if (!clip || (clip == current.clip && clip->next == trigger)) return;
    previous = std::exchange(current, {clip, 0});
    sinceChange = 0;
}

std::string_view Animator::CurrentTrigger() {
    CatchUp();
    return current.clip ? current.clip->trigger : std::string_view();
}

void Animator::SetSpeed(float newSpeed) {
    // The time up to now must still count at the old speed.
    CatchUp();
    speed = newSpeed;
}

void Animator::CatchUp() {
    const double passed = Time::SecondsSince(std::exchange(caughtUpAt, Time::Now(clock)), clock) * speed;
    current.time += passed;
    sinceChange += passed;
    // One long gap may cross several clips. With a 1 s clip followed by a 0.5 s loop, 1.7 s leaves
    // 0.7 s in the loop, which wraps to 0.2 s. Without a next clip the time runs on and ValueAt
    // holds the last keys.
    while (current.clip && current.time >= current.clip->seconds) {
        const AnimationClip* next = FindClip(current.clip->next);
        if (!next) break;
        if (next == current.clip) {
            current.time = std::fmod(current.time, next->seconds);
            break;
        }
        sinceChange = current.time - current.clip->seconds;
        // The previous moment stays frozen at the time it was left; only its share of the blend
        // shrinks.
        previous = std::exchange(current, {next, sinceChange});
    }
}

Animator::Pose Animator::PoseAt(const Piece& piece, Moment moment) {
    Pose pose = piece.rest;
    for (const AnimationClip::Track& track : moment.clip->tracks) {
        if (track.keys.empty() || track.piece != piece.node->name) continue;
        const float value = ValueAt(track.keys, static_cast<float>(moment.time));
        float& part = pose[static_cast<size_t>(track.channel)];
        const bool scales = track.channel == Channel::ScaleX || track.channel == Channel::ScaleY;
        part = track.channel == Channel::Opacity ? value : scales ? part * value : part + value;
    }
    return pose;
}

void Animator::Modify(ViewState&) {
    CatchUp();
    for (const Piece& piece : pieces) {
        Pose pose = PoseAt(piece, current);
        // With blendSeconds at 0 this is false, which also keeps the division below from zero. At
        // 0.02 s of 0.08 s the new pose has a share of 0.25.
        if (previous.clip && sinceChange < current.clip->blendSeconds) {
            const Pose before = PoseAt(piece, previous);
            const auto share = static_cast<float>(sinceChange / current.clip->blendSeconds);
            // Opacity swaps faces, and two half faces look worse than a cut.
            for (size_t i = 0; i < static_cast<size_t>(Channel::Opacity); ++i)
                pose[i] = std::lerp(before[i], pose[i], share);
        }
        piece.node->position = {pose[0], pose[1], piece.node->position.z};
        piece.node->rotation = pose[2];
        piece.node->scale = {pose[3], pose[4]};
        piece.node->opacity = pose[5];
    }
}

}  // namespace mirelo
