// Advances the playing tweens.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/service.h"
#include "engine/motion/tween.h"

namespace mirelo {

class Tweens : public Service<Tweens> {
public:
    TweenHandle Play(const Tween& tween);
    // Turns a playing tween round; one that has ended is played back from its end.
    TweenHandle Reverse(TweenHandle handle, const Tween& tween);
    bool IsPlaying(TweenHandle handle) const { return Find(handle) != nullptr; }
    void Kill(TweenHandle handle);
    void Complete(TweenHandle handle);
    void KillAll(Node& node);
    // Those that move the node from another's tween, as when it is freed.
    void KillAllMoving(Node& node);
    void CompleteAll(Node& node);
    void Advance();

private:
    struct Playing {
        Tween tween;
        std::uint64_t serial = 0;
        Microseconds time = 0;
        bool backwards = false, ended = false;
    };

    Playing* Find(TweenHandle handle) const;
    void Seek(Playing& playing, Microseconds time);
    void Finish(Playing& playing);
    void End(Playing& playing);
    static void CountOthers(const Tween& tween, int change);

    std::vector<std::unique_ptr<Playing>> all;    // by serial
    std::vector<std::unique_ptr<Playing>> spare;  // kept for their memory
    std::uint64_t lastSerial = 0;
};

}  // namespace mirelo
