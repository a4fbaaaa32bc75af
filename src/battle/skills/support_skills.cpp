/*
 * Runs the skills that act on the hero. A passive sets its buff once and its sequence ends,
 * leaving the buff in place until StopSkillAction calls Undo. A special skill loops: it waits out
 * its cooldown, applies its effect and, if Apply returned a duration, waits that long and undoes
 * it before the next cooldown. Undo thus has two callers, the loop and the stop, and may run when
 * nothing has been applied.
 */
#include "battle/skills/support_skills.h"

#include "battle/effects/effect_manager.h"
#include "battle/hero/character.h"
#include "battle/hero/recovery.h"
#include "core/wait_cache.h"
#include "engine/ui/image.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

void SetAttributeBuff(Character& hero, int attribute, float value, bool shown) {
    hero.attributeDamage_Buff[attribute] = value;
    hero.PassiveSkillEffect[attribute]->SetActive(shown);
}

// The effect goes along with the hero.
Node& Wear(Character& hero, const Template& look, double height) {
    Node& effect = EffectManager::Instance().InitSkillEffect(look, &hero.node(), {0, height, 0}, true);
    // The world position is read before the change of parent and set again after it, so the effect
    // does not jump.
    const Vec3 place = effect.WorldPosition();
    effect.SetParent(hero.node());
    effect.SetWorldPosition(place);
    return effect;
}

}  // namespace

Sequence PassiveSkill::Run() {
    // A passive has no cooldown, so the gauge is cleared at once.
    Cooltimer->fillAmount = 0;
    SetAttributeBuff(*character, attribute, _skillParameter.SkillParameter0, true);
    co_return;
}

void PassiveSkill::Undo(Character& hero) {
    SetAttributeBuff(hero, attribute, 0, false);
}

Sequence SpecialSkill::Run() {
    for (;;) {
        co_await CoolDown();
        if (!character) co_return;
        MainScene::Instance().ShowSkillActiveSplash(_skillParameter.Index);
        const std::optional<float> seconds = Apply(*character);
        if (!seconds) continue;
        // The duration adds to the cycle: a cooldown of 20 seconds and an effect of 5 give a cast
        // about every 25.
        co_await WaitCache::WaitSeconds(*seconds);
        if (character) Undo(*character);
    }
}

std::optional<float> SpecialSkill::Apply(Character& hero) {
    const EffectManager& effects = EffectManager::Instance();
    switch (effect) {
        case Effect::Drain:
            hero.specialBuff_Drain = _skillParameter.SkillParameter0;
            hero.SetDrainEffect(true);
            return _skillParameter.SkillParameter1;
        case Effect::Shield:
            hero.specialBuff_Shield = true;
            // A shield still worn is kept, so a second cast does not stack another effect on it.
            if (!hero._ShieldEffect) hero._ShieldEffect = Wear(hero, effects.SkillEffect_WaterShield, 0.2);
            break;
        case Effect::Heal:
            hero.SetHeal(RecoveryAmount(hero.maxHp, _skillParameter.SkillParameter0));  // 29% of 100 heals 29
            _Effect = Wear(hero, effects.SkillEffect_LightHeal, 0);
            break;
        case Effect::Invincibility:
            hero.specialBuff_Invincible = true;
            hero.SetInvincibleEffect(true);
            return _skillParameter.SkillParameter0;
    }
    return std::nullopt;
}

void SpecialSkill::Undo(Character& hero) {
    switch (effect) {
        case Effect::Drain:
            hero.specialBuff_Drain = 0;
            hero.SetDrainEffect(false);
            break;
        case Effect::Shield:
            hero.specialBuff_Shield = false;
            // Checked because the shield may never have been cast or may be gone already.
            if (hero._ShieldEffect) hero._ShieldEffect->Destroy();
            break;
        case Effect::Heal:
            if (_Effect) _Effect->Destroy();
            break;
        case Effect::Invincibility:
            hero.specialBuff_Invincible = false;
            hero.SetInvincibleEffect(false);
            break;
    }
}

}  // namespace mirelo
