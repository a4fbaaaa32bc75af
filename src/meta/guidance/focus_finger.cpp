/*
 * Draws a tapping hand with a spreading ring and points it at a button. Build sets up the two
 * looping animations; Follow moves the node to the button and has to be called again whenever the
 * button may have moved.
 */
#include "meta/guidance/focus_finger.h"

#include "core/resource_manager.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/screen.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

constexpr float kTapSeconds = 0.45f;
constexpr float kReach = 290;  // of the hand from the tip, when it is drawn back

Widget Repeating(Widget widget, const std::function<void(Tween&)>& describe) {
    Tween tween(widget.node());
    describe(tween);
    return widget.With<TweenAnimation>(tween.Loop().InRealTime(), TweenAnimation::Trigger::WhenShown);
}

}  // namespace

FocusFinger::FocusFinger(Button* button) : button(button) {}

void FocusFinger::Build() {
    // The ring takes two tap lengths, 0.9 seconds, as long as the hand's two moves together, so
    // both loops stay in step.
    Widget ripple = Repeating(kit::Icon("Fx_ring", kit::kHugeIcon), [](Tween& tween) {
        tween.ScaleTo(1, 2 * kTapSeconds).From(0.25f).With().FadeTo(0, 2 * kTapSeconds, Ease::InQuad).From(1);
    });
    Widget hand = Repeating(Widget().With<SpriteRenderer>(ResourceManager::GetSprite("Finger")), [](Tween& tween) {
        tween.MoveTo({52, 52, 0}, kTapSeconds, Ease::InOutSine).From({12, 12, 0});
        tween.MoveTo({12, 12, 0}, kTapSeconds, Ease::InQuad);
    });
    Layer().Add(std::move(ripple), std::move(hand)).Into(node());
}

void FocusFinger::Follow() {
    if (!button) return;
    // The layout is brought up to date first, so that the position read next is the current one.
    Engine::Instance().EnsureLayout();
    const Vec2 tip = button->node().CanvasPosition();
    node().SetCanvasPosition(tip);
    // The hand lies below and to the right, unless the screen ends there.
    const Vec2 room = Screen::Instance().CanvasSize() - tip;
    // A negative scale mirrors the hand: with 200 left to the right and 400 below, x becomes -1
    // and y stays 1.
    node().scale = {room.x < kReach ? -1 : 1, room.y < kReach ? -1 : 1};
}

}  // namespace mirelo
