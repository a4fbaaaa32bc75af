/*
 * Draws particles and ribbons. A particle system keeps only a start time and a seed; each draw
 * works out which particles are alive and rebuilds them from their numbers, so drawing twice at
 * one moment gives the same picture. A trail does need a memory: LateUpdate records where its node
 * has been, and Draw spans a strip of quads along those points.
 */
#include "engine/motion/particles.h"

#include "engine/base/random.h"
#include "engine/motion/camera.h"

namespace mirelo {
namespace {

// The same numbers from 0 to 1 each time a particle is drawn.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(seed) {}

    float Unit() {
        std::uint32_t mixed = state += 0x9E3779B9u;
        mixed = (mixed ^ mixed >> 16) * 0x85EBCA6Bu;
        mixed = (mixed ^ mixed >> 13) * 0xC2B2AE35u;
        // 24 bits fit a float exactly, so the result stays below 1.
        return static_cast<float>(mixed >> 8) / (1 << 24);
    }
    float Centred() { return Unit() - 0.5f; }
    float In(ParticleStyle::Between range) { return std::lerp(range.least, range.most, Unit()); }

private:
    std::uint32_t state;
};

}  // namespace

void ParticleSystem::Play() {
    playing = true;
    playedAt = Time::Now(style.clock);
    // A new seed for each Play, so that two bursts do not look alike.
    seed = static_cast<std::uint32_t>(Random::Decoration().Range(0, 1 << 30));
}

void ParticleSystem::OnEnable() {
    trigger == Trigger::WhenShown ? Play() : Stop();
}

void ParticleSystem::Draw(Painter& painter) {
    const double time = Time::SecondsSince(playedAt, style.clock) - style.delay;
    if (!playing || !sprite || time < 0) return;
    // A loop bears one particle per interval, and only the last `count` can still live. With 10
    // particles and a longest life of 0.6 s the interval is 0.06 s; at 1 s the newest is 16 and
    // the oldest 7, aged 0.58 s. Number 6 would be 0.64 s old and gone.
    const double interval = (style.loops ? style.life.most : style.spreadSeconds) / style.count;
    const auto newest = style.loops ? static_cast<std::int64_t>(time / interval) : style.count - 1;
    for (auto number = std::max<std::int64_t>(0, newest - style.count + 1); number <= newest; ++number) {
        DrawParticle(painter, static_cast<std::uint32_t>(number), static_cast<float>(time - number * interval));
    }
}

void ParticleSystem::DrawParticle(Painter& painter, std::uint32_t number, float age) const {
    Dice dice(seed + number * 7919);
    const float progress = age / dice.In(style.life);
    // Below 0 the particle of a burst is not yet born.
    if (progress < 0 || progress >= 1) return;

    const float heading = Radians(style.direction + style.cone * dice.Centred());
    // With y down, heading 0 gives (0, -1), which is up, and 90 degrees gives (1, 0), to the
    // right.
    const Vec2 launch = Vec2(std::sin(heading), -std::cos(heading)) * dice.In(style.speed);
    const float kept = std::exp(-style.drag * age);
    const Vec2 start{dice.Centred(), dice.Centred()};
    // The distance covered at a speed that decays exponentially; without drag the formula would
    // divide by zero, so plain speed times age stands in. Gravity is not dragged.
    const Vec2 place = start * style.area + launch * (style.drag > 0 ? (1 - kept) / style.drag : age) +
                       style.gravity * (age * age / 2);
    const Vec2 velocity = launch * kept + style.gravity * age;
    const float zoom = dice.In(style.size) * std::lerp(1.f, style.growth, progress) / sprite->size.x;
    float angle = style.facesItsWay ? std::atan2(velocity.y, velocity.x) / Radians(1) : 0;
    if (style.spin != 0) angle += 360 * dice.Unit();
    angle += 2 * dice.Centred() * style.spin * age;

    Color color = style.color.Mixed(style.endColor, progress);
    // Fades out over the last 40% of life. A loop's particles also fade in over the first sixth.
    color.a *= std::min({1.f, (1 - progress) * 2.5f, style.loops ? progress * 6 : 1});

    const Affine before = painter.state.transform;
    painter.state.transform.Translate(place);
    painter.state.transform.Rotate(angle);
    painter.DrawSprite(*sprite, {sprite->Bounds().min * zoom, sprite->Bounds().max * zoom}, color, style.blend);
    painter.state.transform = before;
}

void TrailRenderer::LateUpdate() {
    // While game time stands still no points are added, or a pause would shrink the ribbon to a
    // dot.
    if (Time::Step(Clock::Game) == 0) return;
    if (std::ssize(way) == length) way.erase(way.begin());
    way.push_back(node().WorldPosition());
}

void TrailRenderer::Draw(Painter& painter) {
    if (!sprite || way.size() < 2) return;
    // Drops the node's rotation and scale but keeps its origin, where the newest point lies.
    painter.state.transform = {.origin = painter.state.transform.origin};
    const auto unit = static_cast<float>(kCanvasUnitsPerWorldUnit);
    const Vec2 toCanvas = node().GetInParents<Camera>() ? Vec2(unit, -unit) : Vec2(1, 1);
    const auto pointAt = [&](size_t i) { return Vec2(way[std::min(i, way.size() - 1)] - way.back()) * toCanvas; };
    const auto edgeAt = [&](size_t i, float side) {
        const Vec2 along = pointAt(i + 1) - pointAt(i > 0 ? i - 1 : 0);
        // 0 at the tail and 1 at the head; it scales the width and the alpha and also runs along
        // the sprite.
        const float share = static_cast<float>(i) / static_cast<float>(way.size() - 1);
        // The floor of 1 avoids dividing by zero where neighbouring points coincide.
        const Vec2 across = Vec2(-along.y, along.x) / std::max(1.f, std::hypot(along.x, along.y));
        return Painter::Corner{
            pointAt(i) + across * (width * share * side), {share, 0.5f + side}, color.WithAlpha(color.a * share)};
    };
    for (size_t i = 0; i + 1 < way.size(); ++i) {
        painter.DrawQuad(*sprite, {edgeAt(i, -0.5f), edgeAt(i + 1, -0.5f), edgeAt(i + 1, 0.5f), edgeAt(i, 0.5f)}, 1);
    }
}

}  // namespace mirelo
