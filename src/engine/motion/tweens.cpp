/*
 * Plays tweens under rising serial numbers and moves them on with each Advance. Play appends a
 * copy of the timeline, so the records stay sorted for the binary search in Find. Seek applies the
 * steps for a given time, and End only marks a record; Advance takes the marked ones out after its
 * loop, so that calls made on the way may play or kill tweens without upsetting the list.
 */
#include "engine/motion/tweens.h"

#include <algorithm>

namespace mirelo {

TweenHandle Tweens::Play(const Tween& tween) {
    // Serials begin at 1, so the 0 of an empty handle names nothing.
    if (!tween.owner->IsLive()) return {};
    if (spare.empty()) spare.push_back(std::make_unique<Playing>(Playing{tween}));
    Playing& playing = *all.emplace_back(std::move(spare.back()));
    spare.pop_back();
    playing.tween = tween;
    playing.serial = ++lastSerial;
    playing.time = 0;
    playing.backwards = playing.ended = false;
    ++tween.owner->tweenCount;
    CountOthers(tween, 1);

    // Show the first values at once, so that no picture is drawn with the old ones.
    for (Tween::Step& step : playing.tween.steps) {
        if (step.start == 0 && step.hasFrom && step.property != Tween::Property::Custom) step.Write(step.from);
    }
    TweenHandle handle;
    handle.serial = playing.serial;
    return handle;
}

TweenHandle Tweens::Reverse(TweenHandle handle, const Tween& tween) {
    // Read before Play adds a new record: a tween turned round at 120 of 300 runs back from 120,
    // an ended one from 300. On a node that is not live, Play returns an empty handle and nothing
    // is sought.
    const Microseconds time = IsPlaying(handle) ? Find(handle)->time : tween.length;
    if (!IsPlaying(handle)) handle = Play(tween);
    if (Playing* playing = Find(handle)) {
        playing->backwards = true;
        Seek(*playing, time);
    }
    return handle;
}

Tweens::Playing* Tweens::Find(TweenHandle handle) const {
    const auto place = std::ranges::lower_bound(all, handle.serial, {}, [](const auto& it) { return it->serial; });
    return place != all.end() && (*place)->serial == handle.serial && !(*place)->ended ? place->get() : nullptr;
}

void Tweens::Kill(TweenHandle handle) {
    if (Playing* playing = Find(handle)) End(*playing);
}

void Tweens::Complete(TweenHandle handle) {
    if (Playing* playing = Find(handle)) Finish(*playing);
}

void Tweens::KillAll(Node& node) {
    for (size_t i = 0; node.tweenCount > 0 && i < all.size(); ++i) {
        if (all[i]->tween.owner == &node) End(*all[i]);
    }
}

void Tweens::KillAllMoving(Node& node) {
    const auto moves = [&](const Tween::Step& step) { return step.subject == &node; };
    for (size_t i = 0; node.tweenedCount > 0 && i < all.size(); ++i) {
        if (!all[i]->ended && std::ranges::any_of(all[i]->tween.steps, moves)) End(*all[i]);
    }
}

void Tweens::CompleteAll(Node& node) {
    // The count is fixed first, so tweens started by the calls are left playing.
    for (size_t i = 0, count = all.size(); node.tweenCount > 0 && i < count; ++i) {
        if (all[i]->tween.owner == &node && !all[i]->ended) Finish(*all[i]);
    }
}

void Tweens::Advance() {
    const Microseconds gameStep = Time::Step(Clock::Game);
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        Playing& playing = *all[i];
        Tween& tween = playing.tween;
        const Microseconds step = tween.clock == Clock::Game ? gameStep : kFrameLength;
        if (playing.ended || step == 0) continue;

        const Microseconds time = playing.time + (playing.backwards ? -step : step);
        if (playing.backwards ? time > 0 : time < tween.length) {
            Seek(playing, time);
        } else if (tween.loops && tween.length > 0) {
            // Going forwards, the steps first reach their end and then begin afresh with the
            // excess: with length 300, time 310 seeks 300 and then 10. A loop of zero length goes
            // to Finish, as it cannot divide.
            Seek(playing, tween.length);
            for (Tween::Step& each : tween.steps) each.state = Tween::Step::State::Waiting;
            Seek(playing, time % tween.length);
        } else {
            Finish(playing);
        }
    }

    size_t kept = 0;
    for (auto& playing : all) {
        if (playing->ended) {
            playing->tween.steps.clear();
            spare.push_back(std::move(playing));
        } else {
            // Swapping keeps the serials in order: 3, 4, 5 with 4 ended becomes 3, 5.
            std::swap(all[kept++], playing);
        }
    }
    all.resize(kept);
}

// A call on the way may end the tween, and then nothing after it happens.
void Tweens::Seek(Playing& playing, Microseconds time) {
    playing.time = time;
    auto& steps = playing.tween.steps;
    if (playing.backwards) {
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            // Later steps are applied first, so where two set the same property the earlier one
            // has the last word. Steps of no length are skipped on the way back.
            if (step->length > 0 && time <= step->start + step->length) step->ApplyAt(time);
        }
        return;
    }
    for (size_t i = 0; i < steps.size() && !playing.ended; ++i) {
        if (time >= steps[i].start && steps[i].state != Tween::Step::State::Done) steps[i].ApplyAt(time);
    }
}

void Tweens::Finish(Playing& playing) {
    Seek(playing, playing.backwards ? 0 : playing.tween.length);
    End(playing);
}

void Tweens::End(Playing& playing) {
    // Ending twice must not lower the counts twice.
    if (std::exchange(playing.ended, true)) return;
    --playing.tween.owner->tweenCount;
    CountOthers(playing.tween, -1);
}

// The nodes other than its own that a tween writes to.
void Tweens::CountOthers(const Tween& tween, int change) {
    // Counts steps, not tweens: two steps on one other node add 2, and End takes 2 off again, so
    // the steps must stay unchanged until then.
    for (const Tween::Step& step : tween.steps) {
        if (step.subject != tween.owner && step.property != Tween::Property::Custom)
            step.subject->tweenedCount += change;
    }
}

}  // namespace mirelo
