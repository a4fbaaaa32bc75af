/*
 * Runs timed effects over the whole screen. Enabling an effect notes the time and lists it in
 * `playing`; from then on everything follows from Progress. Targets apply the movement of each
 * listed effect in Modify, while the flash and the red edges are painted by the effect itself.
 */
#include "engine/motion/screen_effect.h"

#include "engine/draw/painter.h"
#include "engine/ui/screen.h"

namespace mirelo {
namespace {

// The order must match ScreenEffect::Kind.
constexpr float kSeconds[] = {0.3f, 0.16f, 0.3f, 0.7f};  // by kind

std::vector<const ScreenEffect*> playing;

// The view is enlarged by as much as it is moved, so that its edges never show.
void Displace(Affine& transform, Vec2 by, float reach) {
    transform.Translate(by * reach);
    transform.Scale(Vec2(1 + 2 * reach / kCanvasWidth));
}

}  // namespace

void ScreenEffect::OnEnable() {
    shownAt = Time::Now(Clock::Real);
    playing.push_back(this);
}

void ScreenEffect::OnDisable() {
    std::erase(playing, this);
}

// Measured in real time, so effects also run out while the game clock stands still.
float ScreenEffect::Progress() const {
    return std::min(1.f,
                    static_cast<float>(Time::SecondsSince(shownAt, Clock::Real)) / kSeconds[static_cast<int>(kind)]);
}

void ScreenEffect::Update() {
    if (Progress() >= 1) node().SetActive(false);
}

void ScreenEffect::Move(Affine& transform) const {
    // All movement shrinks with `left` and is gone at the end, so hiding the effect causes no
    // jump.
    const float t = Progress(), left = 1 - t;
    if (kind == Kind::Shake) Displace(transform, {std::sin(t * 19), std::cos(t * 14)}, 7 * left);
    if (kind == Kind::Landing) Displace(transform, {0, std::sin(t * 9.4f)}, 18 * left);
    if (kind == Kind::Focus) transform.Scale(Vec2(1 + 0.12f * left * left * left));
}

void ScreenEffect::Draw(Painter& painter) {
    const float left = 1 - Progress();
    const Rect whole{{0, 0}, Screen::Instance().CanvasSize()};
    // The overlay covers the canvas wherever the node stands.
    painter.state.transform = {};
    if (kind == Kind::Focus) {
        const Color flash = kWhite.WithAlpha(0.85f * left * left);
        painter.FillRect(whole, flash, flash);
    }
    if (kind != Kind::Damage) return;

    const Rect clear = whole.Inset(220);
    const Color edge = Color::Hex(0xFF2B4E, 0.4f * left), inside = edge.WithAlpha(0);
    // The first corner is repeated so that the fourth side can close the frame.
    constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 from = kCorners[i], to = kCorners[i + 1];
        painter.FillQuad({{{whole.At(from), {}, edge},
                           {whole.At(to), {}, edge},
                           {clear.At(to), {}, inside},
                           {clear.At(from), {}, inside}}});
    }
}

void ScreenEffectTarget::Modify(ViewState& state) {
    for (const ScreenEffect* effect : playing) effect->Move(state.transform);
}

}  // namespace mirelo
