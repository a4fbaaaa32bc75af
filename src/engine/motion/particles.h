// Sparks, dust and confetti. A particle's place is a function of its number and its age, so nothing is stored or
// updated, and a system costs nothing until it is drawn. Lengths are canvas units around the node, with y down.
#pragma once

#include "engine/draw/painter.h"

namespace mirelo {

struct ParticleStyle {
    struct Between {
        float least, most;
    };

    const char* sprite = "";
    int count = 10;           // of one burst; for a loop, how many are alive at once
    bool loops = false;       // a steady stream instead of a burst
    float spreadSeconds = 0;  // a burst's particles are born over this time
    float delay = 0;
    Between life{0.4f, 0.6f};
    Vec2 area{};          // they start anywhere in this rectangle
    float direction = 0;  // degrees clockwise from straight up
    float cone = 360;     // the whole angle that they fly in
    Between speed{200, 400};
    float drag = 0;  // how fast the first speed dies away, per second
    Vec2 gravity{};
    Between size{40, 60};      // the sprite's width at birth
    float growth = 1;          // its size at death over that at birth
    float spin = 0;            // the most degrees a second, either way; with any spin the first angle is random too
    bool facesItsWay = false;  // the sprite's right side points where it flies
    Color color, endColor = color;
    Blend blend = Blend::Normal;
    Clock clock = Clock::Game;
};

// Plays whenever its node is shown, unless it is told to wait for Play.
class ParticleSystem : public Visual {
public:
    enum class Trigger { WhenShown, ByHand };
    explicit ParticleSystem(const ParticleStyle& style, Trigger trigger = Trigger::WhenShown)
        : style(style), sprite(FindSprite(style.sprite)), trigger(trigger) {}

    ParticleStyle style;

    void Play();
    void Stop() { playing = false; }

    void OnEnable() override;
    void Draw(Painter& painter) override;

private:
    void DrawParticle(Painter& painter, std::uint32_t number, float age) const;

    const Sprite* sprite;
    Trigger trigger;
    Microseconds playedAt = 0;
    std::uint32_t seed = 0;
    bool playing = false;
};

// A fading ribbon behind its node, along the way it took through the world or over the canvas.
class TrailRenderer : public Visual {
public:
    // The sprite's right side is the head.
    TrailRenderer(const Sprite* sprite, Color color, float width, float seconds)
        : color(color),
          sprite(sprite),
          width(width),
          length(std::max(2, static_cast<int>(seconds * kFramesPerSecond))) {}

    Color color;

    void Clear() { way.clear(); }

    void OnEnable() override { Clear(); }
    void LateUpdate() override;
    void Draw(Painter& painter) override;

private:
    const Sprite* sprite;
    float width;
    int length;
    std::vector<Vec3> way;  // oldest first
};

}  // namespace mirelo
