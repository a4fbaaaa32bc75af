// The two kinds of skill that deal damage: one hit on the first target, and a volley on all of them.
#pragma once

#include "battle/skills/skill_behaviour.h"

namespace mirelo {

class Monster;
class Pool;
class PoolingManager;

using EffectPool = Pool* PoolingManager::*;

// Cools down, waits for a monster in range, casts, and begins again.
class AttackSkill : public SkillBehaviour {
protected:
    AttackSkill(int attribute, EffectPool pool) : attribute(attribute), pool(pool) {}

    virtual Sequence Cast() = 0;

    int Damage() const;
    void Hit(Monster& target, int damage) const;
    Node& PlaceEffect(const Node& at, double offsetX) const;

private:
    Sequence Run() override;

    int attribute;
    EffectPool pool;
};

class SingleHitSkill : public AttackSkill {
public:
    SingleHitSkill(int attribute, EffectPool pool) : AttackSkill(attribute, pool) {}

private:
    Sequence Cast() override;
};

struct Volley {
    bool startsAtHero = false;  // otherwise at the first target
    double offsetX = 0;
    double travel = 0;  // of the effect, which hits nothing itself
    float travelSeconds = 0;
    float windUp = 0;  // before the targets are chosen
    float pause = 0;   // after each hit
};

class VolleySkill : public AttackSkill {
public:
    VolleySkill(int attribute, EffectPool pool, const Volley* volley) : AttackSkill(attribute, pool), volley(*volley) {}

private:
    Sequence Cast() override;

    Volley volley;
};

}  // namespace mirelo
