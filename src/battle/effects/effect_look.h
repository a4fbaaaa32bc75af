// What an effect looks like, as data, and the components that show it. A picture is a function of the time since it
// was shown, so an effect costs nothing until it is drawn. Lengths are canvas units around its node, with y down.
#pragma once

#include <vector>

#include "engine/motion/ease.h"
#include "engine/motion/particles.h"
#include "engine/scene/template.h"

namespace mirelo {

// One sprite's short life: it swells to its size, travels, turns and fades.
struct Stroke {
    int tier = 0;  // the weakest tier that shows it
    const char* sprite = "";
    float delay = 0, seconds = 0.4f;
    Vec2 at{}, by{};   // where it starts and how far it goes
    float travel = 1;  // the share of its life that the way takes
    Ease ease = Ease::OutQuad;
    float size = 1;
    Vec2 from{1, 1}, to{1, 1};  // its proportions at birth and at death
    float swell = 0.3f;         // the share of its life until it has its size
    float turn = 0, spin = 0;   // its first angle, and degrees a second
    float flat = 1;             // below 1 it lies on the ground
    float quiver = 0;           // how much it flickers in width and height
    Color color;
    Blend blend = Blend::Normal;
    float fade = 0.4f;  // the last share of its life
    int copies = 1;     // each stands `step` further and comes `stagger` later than the one before
    Vec2 step{};
    float stagger = 0;
};

struct Spray {
    int tier = 0;
    Vec2 at{};
    ParticleStyle style;
};

struct EffectLook {
    std::vector<Stroke> strokes;
    std::vector<Spray> sprays;  // drawn over the strokes

    // Until the last stroke and particle are gone.
    float Seconds() const;
};

// Plays a look from the beginning whenever its node is shown. The look must outlive it.
class EffectPicture : public Visual {
public:
    enum class Ending {
        Fades,
        Stays,  // the strokes swell and then remain
    };
    explicit EffectPicture(const EffectLook& look, int tier = 0, Ending ending = Ending::Fades)
        : look(look), tier(tier), ending(ending) {}

    void Build() override;
    void OnEnable() override { shownAt = Time::Now(Clock::Game); }
    void Draw(Painter& painter) override;

private:
    const EffectLook& look;
    int tier;
    Ending ending;
    std::vector<std::pair<const Stroke*, const Sprite*>> strokes;
    Microseconds shownAt = 0;
};

// Ends its node some time after it is shown: a pooled copy goes back to its pool, any other is destroyed.
class EffectLife : public Component {
public:
    explicit EffectLife(float seconds) : seconds(seconds) {}
    void OnEnable() override { StartSequence(Live()); }

private:
    Sequence Live();
    float seconds;
};

// An effect that plays its look once and then ends itself.
Template OneShotEffect(std::string name, const EffectLook& look);

}  // namespace mirelo
