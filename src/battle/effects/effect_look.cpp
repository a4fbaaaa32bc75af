/*
 * Turns effect data into pictures. EffectPicture::Build picks the strokes and sprays that its tier
 * allows; Draw then computes each stroke afresh from the game time since the node was shown,
 * keeping no state between frames, while the particle systems handle the sprays. EffectLife ends
 * the node after a set time, and OneShotEffect joins the two so that this time covers the whole
 * look.
 */
#include "battle/effects/effect_look.h"

#include "core/pool.h"
#include "engine/ui/screen.h"

namespace mirelo {
namespace {

constexpr float kFadeInSeconds = 0.05f;
constexpr float kLargeArea = 360 * 360, kMostPixelsPerUnitIfLarge = 0.49f;
constexpr float kQuiverSpeed = 34;  // radians a second

Vec2 Mix(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * share;
}

Vec2 ProportionsAt(const Stroke& stroke, float progress) {
    // Neither division can be by zero: a swell of 0 always takes this branch, and a swell of 1
    // never does, since Draw passes only progress below 1.
    if (progress >= stroke.swell)
        return Mix({1, 1}, stroke.to, Eased(Ease::InQuad, (progress - stroke.swell) / (1 - stroke.swell)));
    // What grows all its life is a wave that spreads; anything else pops up.
    return Mix(stroke.from, {1, 1}, Eased(stroke.swell < 1 ? Ease::OutBack : Ease::OutQuad, progress / stroke.swell));
}

// A stroke keeps one level of detail however it swells, and a large one, gone before the eye can rest on it, makes do
// with less on a dense screen. That way a whole late battle fits on one texture page.
float DetailOf(const Sprite& sprite) {
    if (sprite.size.x * sprite.size.y <= kLargeArea) return 1;
    // At 1 pixel per unit a large sprite gets 0.49 of the detail; at 0.4 the quotient is 1.225 and
    // is capped at 1.
    return std::min(1.f, kMostPixelsPerUnitIfLarge / Screen::Instance().PixelsPerUnit());
}

void DrawStroke(Painter& painter, const Stroke& stroke, const Sprite& sprite, int copy, float age, float progress) {
    const float quiver = stroke.quiver * std::sin(age * kQuiverSpeed + copy * 2.f);
    // The extra 0.02 s starts a stroke at 40% opacity, so its first frame can be seen, and full
    // opacity comes at 0.03 s. With a fade of 0.4, progress 0.8 gives (1 - 0.8) / 0.4 = 0.5.
    const float opacity = std::min({1.f, (age + 0.02f) / kFadeInSeconds, (1 - progress) / stroke.fade});
    const Affine before = painter.state.transform;
    Affine& transform = painter.state.transform;
    transform.Translate(stroke.at + stroke.step * static_cast<float>(copy) +
                        stroke.by * Eased(stroke.ease, progress / stroke.travel));
    // Flattening comes before the rotation here so that the sprite spins within the ground plane;
    // in the other order the squashed shape itself would tilt.
    transform.Scale({1, stroke.flat});
    transform.Rotate(stroke.turn + stroke.spin * age);
    transform.Scale(ProportionsAt(stroke, progress) * stroke.size * Vec2(1 + quiver, 1 - quiver / 2));
    const Color color = stroke.color.WithAlpha(stroke.color.a * opacity);
    const auto corner = [&](Vec2 uv) { return Painter::Corner{sprite.Bounds().At(uv), uv, color}; };
    // The lower bound keeps the division finite while a stroke has no size, as when it starts from
    // {0, 0}.
    painter.DrawQuad(sprite, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})},
                     DetailOf(sprite) / std::max(transform.Magnification(), 0.01f), stroke.blend);
    transform = before;
}

}  // namespace

// Counts strokes and sprays of all tiers, so a weaker tier may wait for parts that it doesn't
// show. The last of n copies starts n - 1 staggers after the first.
float EffectLook::Seconds() const {
    float end = 0;
    for (const Stroke& stroke : strokes)
        end = std::max(end, stroke.delay + stroke.stagger * (stroke.copies - 1) + stroke.seconds);
    for (const Spray& spray : sprays)
        end = std::max(end, spray.style.delay + spray.style.spreadSeconds + spray.style.life.most);
    return end;
}

void EffectPicture::Build() {
    for (const Stroke& stroke : look.strokes) {
        const Sprite* sprite = stroke.tier <= tier ? FindSprite(stroke.sprite) : nullptr;
        // These pointers lead into the look's own vector, which must not change while the picture
        // exists. A stroke whose sprite isn't found is left out.
        if (sprite) strokes.emplace_back(&stroke, sprite);
    }
    if (look.sprays.empty()) return;
    Node& sprays = node().AddChild("Sprays");
    sprays.SetChildSpace(Space::Canvas);
    for (const Spray& spray : look.sprays) {
        if (spray.tier > tier) continue;
        Node& source = sprays.AddChild(spray.style.sprite);
        source.position = Vec3(spray.at, 0);
        source.Add<ParticleSystem>(spray.style);
    }
}

void EffectPicture::Draw(Painter& painter) {
    const auto time = static_cast<float>(Time::SecondsSince(shownAt, Clock::Game));
    for (const auto& [stroke, sprite] : strokes) {
        for (int copy = 0; copy < stroke->copies; ++copy) {
            const float age = time - stroke->delay - stroke->stagger * copy;
            // Under Stays progress halts at the swell, so such a look needs swells below 1: at 1
            // the check below would stop drawing the stroke. Negative progress means that a copy's
            // turn hasn't come.
            const float progress = std::min(age / stroke->seconds, ending == Ending::Stays ? stroke->swell : 1);
            if (progress >= 0 && progress < 1) DrawStroke(painter, *stroke, *sprite, copy, age, progress);
        }
    }
}

Sequence EffectLife::Live() {
    co_await WaitGameSeconds(seconds);
    Pool::ReturnOrDestroy(node());
}

Template OneShotEffect(std::string name, const EffectLook& look) {
    // The look is captured by reference, so it must outlive the template and its copies, as a
    // namespace constant does.
    return {std::move(name), [&look](Node& root) {
                root.Add<EffectPicture>(look);
                root.Add<EffectLife>(look.Seconds());
            }};
}

}  // namespace mirelo
