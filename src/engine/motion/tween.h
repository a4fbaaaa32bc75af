// A timeline of moves, scales, fades and calls that belongs to a node and ends when that stops being live:
//
//     Tween(node).ScaleTo(1, 0.1f).From(3).Wait(0.2f).FadeTo(0, 0.3f).With().MoveBy({0, 0.5, 0}, 0.3f).Play();
//
// Each step follows the one before; after With() the next starts together with the one before.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/node.h"

namespace mirelo {

// Names a playing tween, and stays safe to use after that has ended.
class TweenHandle {
public:
    bool IsPlaying() const;
    void Kill() const;      // stops where it is
    void Complete() const;  // jumps to the end, making the calls on the way

private:
    friend class Tweens;
    std::uint64_t serial = 0;
};

class Tween {
public:
    explicit Tween(Node& target) : owner(&target), subject(&target) {}

    Tween& MoveTo(Vec3 position, float seconds, Ease ease = Ease::OutQuad);
    Tween& MoveBy(Vec3 offset, float seconds, Ease ease = Ease::OutQuad);
    Tween& MoveWorldTo(Vec3 position, float seconds, Ease ease = Ease::OutQuad);
    Tween& ScaleTo(Vec2 scale, float seconds, Ease ease = Ease::OutQuad);
    Tween& ScaleTo(float scale, float seconds, Ease ease = Ease::OutQuad);
    Tween& RotateTo(float degrees, float seconds, Ease ease = Ease::OutQuad);
    Tween& FadeTo(float opacity, float seconds, Ease ease = Ease::Linear);
    Tween& Value(float from, float to, float seconds, std::function<void(float)> apply, Ease ease = Ease::Linear);
    Tween& Call(std::function<void()> callback);
    Tween& Wait(float seconds);

    // Where the step just added begins; otherwise it begins wherever the value then is.
    Tween& From(Vec3 value);
    Tween& From(float value) { return From(Vec3(value)); }
    Tween& With();
    // The following steps act on another node. The tween ends with its own node, or when that one is freed.
    Tween& On(Node& other);
    Tween& Loop();
    Tween& InRealTime();

    // Does nothing on a node that is not live.
    TweenHandle Play() const;

    static void KillAll(Node& node);
    static void CompleteAll(Node& node);

private:
    friend class Tweens;
    friend class TweenAnimation;
    enum class Property { Position, WorldPosition, Scale, Rotation, Opacity, Custom };
    struct Step {
        Node* subject;
        Property property;
        Ease ease;
        Microseconds start, length;
        Vec3 from, to;
        bool hasFrom = false, relative = false;
        std::function<void(float)> apply;
        enum class State { Waiting, Running, Done } state = State::Waiting;
        Vec3 begin{}, end{};

        Vec3 Read() const;
        void Write(Vec3 value) const;
        void ApplyAt(Microseconds time);
    };

    Tween& Add(Property property, Vec3 to, float seconds, Ease ease);

    Node* owner;
    Node* subject;
    std::vector<Step> steps;
    Microseconds length = 0;
    Clock clock = Clock::Game;
    bool joinsNext = false, loops = false;
};

// A tween kept on its node, to be played again and again.
class TweenAnimation : public Component {
public:
    enum class Trigger { ByHand, WhenShown };
    explicit TweenAnimation(Tween tween, Trigger trigger = Trigger::ByHand)
        : tween(std::move(tween)), trigger(trigger) {}

    void Restart();
    void Complete() { playing.Complete(); }
    // Runs back to the beginning from wherever the last Restart has got to. Its steps need a From.
    void PlayBackwards();
    bool IsPlaying() const { return playing.IsPlaying(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    Tween tween;
    Trigger trigger;
    TweenHandle playing;
    enum class Heading { None, Forwards, Backwards } heading = Heading::None;
};

}  // namespace mirelo
