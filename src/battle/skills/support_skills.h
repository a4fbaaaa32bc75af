// The two kinds of skill that act on the hero: a passive buff, and the four special effects.
#pragma once

#include <optional>

#include "battle/skills/skill_behaviour.h"

namespace mirelo {

// Adds damage of its attribute to the hero's swings for as long as it runs.
class PassiveSkill : public SkillBehaviour {
public:
    explicit PassiveSkill(int attribute) : attribute(attribute) {}

private:
    Sequence Run() override;
    void Undo(Character& hero) override;

    int attribute;
};

// Cools down and casts, with or without a monster in range.
class SpecialSkill : public SkillBehaviour {
public:
    enum class Effect { Drain, Shield, Heal, Invincibility };
    explicit SpecialSkill(Effect effect) : effect(effect) {}

private:
    Sequence Run() override;
    void Undo(Character& hero) override;
    // Gives the seconds after which the effect is undone; none for one that ends by itself.
    std::optional<float> Apply(Character& hero);

    Effect effect;
    Handle<Node> _Effect;
};

}  // namespace mirelo
