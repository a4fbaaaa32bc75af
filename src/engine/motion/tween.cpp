/*
 * Builds timelines of steps through chained calls and hands them to the Tweens service to be
 * played. Each step stores its own subject, start and length; Add places it after all earlier
 * steps or beside the last one. When played, ApplyAt turns a time into a value and writes it to
 * the node or the callback. TweenAnimation ties one such timeline to the showing and hiding of its
 * node.
 */
#include "engine/motion/tween.h"

#include "engine/motion/tweens.h"

namespace mirelo {

bool TweenHandle::IsPlaying() const {
    return Tweens::Instance().IsPlaying(*this);
}

void TweenHandle::Kill() const {
    Tweens::Instance().Kill(*this);
}

void TweenHandle::Complete() const {
    Tweens::Instance().Complete(*this);
}

Vec3 Tween::Step::Read() const {
    switch (property) {
        case Property::Position: return subject->position;
        case Property::WorldPosition: return subject->WorldPosition();
        case Property::Scale: return Vec3(subject->scale, 0);
        case Property::Rotation: return Vec3(subject->rotation);
        case Property::Opacity: return Vec3(subject->opacity);
        case Property::Custom: break;
    }
    return from;
}

void Tween::Step::Write(Vec3 value) const {
    const auto single = static_cast<float>(value.x);
    switch (property) {
        case Property::Position: subject->position = value; break;
        case Property::WorldPosition: subject->SetWorldPosition(value); break;
        case Property::Scale: subject->scale = {value.x, value.y}; break;
        case Property::Rotation: subject->rotation = single; break;
        case Property::Opacity: subject->opacity = single; break;
        case Property::Custom: apply(single); break;
    }
}

void Tween::Step::ApplyAt(Microseconds time) {
    // The starting value is read when the step first runs, not when it is built, so it picks up
    // what earlier steps left. A MoveBy of 10 that finds its node at 50 ends at 60.
    if (state == State::Waiting) {
        begin = hasFrom ? from : Read();
        end = relative ? begin + to : to;
    }
    state = time >= start + length ? State::Done : State::Running;
    // Writes the exact end, without rounding from the curve. Steps of no length come straight here
    // once their start is reached.
    if (state == State::Done) return Write(end);
    const float progress = length > 0 ? static_cast<float>(time - start) / static_cast<float>(length) : 0;
    Write(begin + (end - begin) * double{Eased(ease, progress)});
}

Tween& Tween::Add(Property property, Vec3 to, float seconds, Ease ease) {
    // `length` is the end of the whole timeline so far. After a 0.3 s move, With and a 0.5 s fade
    // both start at 0 and the next step starts at 0.5 s. The flag is cleared even when there is no
    // step to join.
    const Microseconds start = std::exchange(joinsNext, false) && !steps.empty() ? steps.back().start : length;
    steps.push_back({subject, property, ease, start, ToMicroseconds(seconds), {}, to});
    length = std::max(length, start + steps.back().length);
    return *this;
}

Tween& Tween::MoveTo(Vec3 position, float seconds, Ease ease) {
    return Add(Property::Position, position, seconds, ease);
}

Tween& Tween::MoveBy(Vec3 offset, float seconds, Ease ease) {
    MoveTo(offset, seconds, ease).steps.back().relative = true;
    return *this;
}

Tween& Tween::MoveWorldTo(Vec3 position, float seconds, Ease ease) {
    return Add(Property::WorldPosition, position, seconds, ease);
}

Tween& Tween::ScaleTo(Vec2 scale, float seconds, Ease ease) {
    return Add(Property::Scale, Vec3(scale, 0), seconds, ease);
}

Tween& Tween::ScaleTo(float scale, float seconds, Ease ease) {
    return ScaleTo(Vec2(scale), seconds, ease);
}

Tween& Tween::RotateTo(float degrees, float seconds, Ease ease) {
    return Add(Property::Rotation, Vec3(degrees), seconds, ease);
}

Tween& Tween::FadeTo(float opacity, float seconds, Ease ease) {
    return Add(Property::Opacity, Vec3(opacity), seconds, ease);
}

Tween& Tween::Value(float from, float to, float seconds, std::function<void(float)> apply, Ease ease) {
    Add(Property::Custom, Vec3(to), seconds, ease).From(from).steps.back().apply = std::move(apply);
    return *this;
}

Tween& Tween::Call(std::function<void()> callback) {
    // A custom step of no length, whose single write makes the call; the value is ignored.
    return Value(0, 0, 0, [callback = std::move(callback)](float) { callback(); });
}

Tween& Tween::Wait(float seconds) {
    // Only moves the end, so a step added after With still joins the start of the last step.
    length += ToMicroseconds(seconds);
    return *this;
}

// Changes the step added last, so one must exist.
Tween& Tween::From(Vec3 value) {
    steps.back().from = value;
    steps.back().hasFrom = true;
    return *this;
}

Tween& Tween::With() {
    joinsNext = true;
    return *this;
}

Tween& Tween::On(Node& other) {
    // Holds for the steps added from here on; earlier ones keep their subject.
    subject = &other;
    return *this;
}

Tween& Tween::Loop() {
    loops = true;
    return *this;
}

Tween& Tween::InRealTime() {
    clock = Clock::Real;
    return *this;
}

TweenHandle Tween::Play() const {
    return Tweens::Instance().Play(*this);
}

void Tween::KillAll(Node& node) {
    Tweens::Instance().KillAll(node);
}

void Tween::CompleteAll(Node& node) {
    Tweens::Instance().CompleteAll(node);
}

void TweenAnimation::Restart() {
    // The old run must end first, or two runs would write to the same properties.
    playing.Kill();
    playing = tween.Play();
    heading = Heading::Forwards;
}

void TweenAnimation::PlayBackwards() {
    // Only a forward run can be turned back, so a second call does nothing until the next Restart.
    if (heading != Heading::Forwards) return;
    heading = Heading::Backwards;
    playing = Tweens::Instance().Reverse(playing, tween);
}

void TweenAnimation::OnEnable() {
    if (trigger == Trigger::WhenShown) Restart();
}

// A tween dies with its node's liveness; without this, a cell hidden in the middle of a pop would come back small.
void TweenAnimation::OnDisable() {
    playing.Kill();
    const Heading last = std::exchange(heading, Heading::None);
    // An animation that never played has nothing to settle, and a loop has no end.
    if (last == Heading::None || tween.loops) return;
    const bool forwards = last == Heading::Forwards;
    for (size_t i = 0, count = tween.steps.size(); i < count; ++i) {
        // Steps go in playing order, so the last one on a property decides: forwards, a scale to
        // 1.2 and then to 1 leaves 1. Custom steps are left out, so hiding a node runs no
        // callbacks, and relative ones hold only an offset.
        const Tween::Step& step = tween.steps[forwards ? i : count - 1 - i];
        if (step.property != Tween::Property::Custom && !step.relative) step.Write(forwards ? step.to : step.from);
    }
}

}  // namespace mirelo
