/*
 * Places battle effects under the GameEffect node, either as copies from a pool or as new
 * instances of a template. The Init methods work out a position with PlaceBy and hand it to a
 * PlaceEffect overload, at once or after a delay. Build must run first, since it creates
 * GameEffect and the templates, and ConfigureEffectPools has to supply a pool's template before
 * effects are taken from that pool.
 */
#include "battle/effects/effect_manager.h"

#include "battle/effects/combat_looks.h"
#include "battle/effects/effect_look.h"
#include "battle/effects/get_gold_effect.h"
#include "battle/effects/level_up_effect.h"
#include "battle/effects/skill_effect_controller.h"
#include "battle/effects/skill_looks.h"
#include "battle/skills/skill_manager.h"
#include "core/pooling_manager.h"

namespace mirelo {
namespace {

// Without a target the offset counts from the world's origin. For a target at (300, -200) and an
// offset of (0, 50), xPosOnly gives (300, 50), otherwise (300, -150).
Vec3 PlaceBy(const Node* target, Vec3 offset, bool xPosOnly) {
    const Vec3 base = target ? target->WorldPosition() : Vec3();
    return (xPosOnly ? Vec3(base.x, 0, 0) : base) + offset;
}

}  // namespace

void EffectManager::Build() {
    GameEffect = &node().AddChild("GameEffect");
    LandingEffect = OneShotEffect("LandingEffect", looks::kLanding);
    SkillEffect_LightHeal = OneShotEffect("SkillEffect_LightHeal", looks::kLightHeal);
    // Built by hand rather than with OneShotEffect because it must not get an EffectLife, which
    // would end it.
    SkillEffect_WaterShield = {"SkillEffect_WaterShield", [](Node& root) {
                                   root.Add<EffectPicture>(looks::kWaterShield, 0, EffectPicture::Ending::Stays);
                               }};
}

Node& EffectManager::PlaceEffect(Pool& pool, Vec3 position) {
    Node& copy = pool.GetObject(*GameEffect);
    copy.SetWorldPosition(position);
    return copy;
}

Node& EffectManager::PlaceEffect(const Template& effect, Vec3 position) {
    Node& copy = Instantiate(effect, *GameEffect);
    copy.SetWorldPosition(position);
    return copy;
}

Node& EffectManager::InitPoolingSkillEffect(Pool& skillPool, int level, const Node* target, Vec3 offset,
                                            bool xPosOnly) {
    Node& copy = PlaceEffect(skillPool, PlaceBy(target, offset, xPosOnly));
    // The controller is used without a check, so skillPool has to be one whose template carries a
    // SkillEffectController, as those in the skillEffects table do.
    copy.Get<SkillEffectController>()->ShowTier(EffectTierOf(level));
    SkillManager::Instance().SetSkillDim();
    return copy;
}

Node& EffectManager::InitSkillEffect(const Template& effect, const Node* target, Vec3 offset, bool xPosOnly) {
    return PlaceEffect(effect, PlaceBy(target, offset, xPosOnly));
}

void EffectManager::InitMonsterAttackEffect(const Template& effect, const Node* target, Vec3 offset, float delay) {
    // The place is fixed now, before the delay, so the effect appears where the target stood at
    // the call, and the target may be gone by then.
    StartSequence(PlaceLater(effect, PlaceBy(target, offset, true), delay));
}

// Takes the template and position by value, because the caller's references may have ended when
// the sequence resumes after the wait.
Sequence EffectManager::PlaceLater(Template effect, Vec3 position, float delay) {
    co_await WaitGameSeconds(delay);
    PlaceEffect(effect, position);
}

void ConfigureEffectPools(PoolingManager& pools) {
    using Loot = GetGoldEffect::Loot;
    pools.Pool_HitEffect->Configure(OneShotEffect("HitEffect", looks::kHit), 6);
    pools.Pool_DieEffect->Configure(OneShotEffect("DieEffect", looks::kDeath), 4);
    pools.Pool_SlashEffect->Configure(OneShotEffect("SlashEffect", looks::kSlash), 2);
    pools.Pool_HealEffect->Configure(OneShotEffect("HealEffect", looks::kHeal), 2);
    pools.Pool_LevelUpEffect->Configure(Template::Of<LevelUpEffect>(), 2);
    pools.Pool_GetGoldEffect->Configure(Template::Of<GetGoldEffect>(Loot::Gold), 4);
    // Both loot pools use GetGoldEffect, so this template gets a name of its own to tell its
    // copies apart.
    pools.Pool_GetItemEffect->Configure(Template::Of<GetGoldEffect>(Loot::Items).Named("GetItemEffect"), 1);

    // Pairs each skill pool with its look. The table is local, but the looks it points to are
    // constants that last as long as the program, so the templates can go on using them.
    const std::pair<Pool*, const EffectLook*> skillEffects[] = {
        {pools.Pool_SkillEffect_Fire_Single, &looks::kFlamePillar},
        {pools.Pool_SkillEffect_Fire_Multiple, &looks::kMeteorShower},
        {pools.Pool_SkillEffect_Water_Single, &looks::kIceSpike},
        {pools.Pool_SkillEffect_Water_Multiple, &looks::kTidalWave},
        {pools.Pool_SkillEffect_Wind_Single, &looks::kGaleSlash},
        {pools.Pool_SkillEffect_Wind_Multiple, &looks::kTornado},
        {pools.Pool_SkillEffect_Physic_Single, &looks::kHeavyStrike},
        {pools.Pool_SkillEffect_Physic_Multiple, &looks::kSwordWave},
    };
    for (const auto& [pool, look] : skillEffects) pool->Configure(Template::Of<SkillEffectController>(look), 0);
}

}  // namespace mirelo
