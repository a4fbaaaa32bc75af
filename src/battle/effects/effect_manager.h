// Places the effects of the battle. Its node stands in the world, over the figures.
#pragma once

#include "core/scene_singleton.h"
#include "engine/scene/template.h"

namespace mirelo {

class Pool;
class PoolingManager;

class EffectManager : public SceneSingleton<EffectManager> {
public:
    Node* GameEffect = nullptr;
    // The landing and the heal end by themselves; the shield stays until it is destroyed.
    Template LandingEffect, SkillEffect_WaterShield, SkillEffect_LightHeal;

    // Takes a hit, slash, death or heal effect from its pool, to which it returns by itself.
    Node& PlaceEffect(Pool& pool, Vec3 position);
    Node& PlaceEffect(const Template& effect, Vec3 position);

    Node& InitPoolingSkillEffect(Pool& skillPool, int level, const Node* target, Vec3 offset, bool xPosOnly);
    Node& InitSkillEffect(const Template& effect, const Node* target, Vec3 offset, bool xPosOnly);
    void InitMonsterAttackEffect(const Template& effect, const Node* target, Vec3 offset, float delay);

    void Build() override;

private:
    Sequence PlaceLater(Template effect, Vec3 position, float delay);
};

// Gives the pools of all effects their templates.
void ConfigureEffectPools(PoolingManager& pools);

}  // namespace mirelo
