/*
 * Keeps a fighter's health, its bar and the numbers shown over it in step.
 */
#include "battle/stage/combatant.h"

#include "battle/display/damage_number.h"
#include "battle/display/hpbar.h"
#include "core/pool.h"
#include "engine/base/random.h"
#include "engine/ui/image.h"

namespace mirelo {

void Combatant::TakeHpbar(Pool& pool, Node& layer, Vec2 offset, float width) {
    // maxHp must already be set, since it fills hp here and divides in FillHpbar.
    hp = maxHp;
    hpbar = pool.GetObject<Hpbar>(layer);
    hpbar->TargetObject = node();
    hpbar->Offset = offset;
    hpbar->node().scale = {width, 1};
    FillHpbar();
}

void Combatant::FillHpbar() const {
    // Damage past zero shows as an empty bar: hp of -30 counts as 0.
    if (hpbar) hpbar->HpGauge->fillAmount = static_cast<float>(std::max(hp, 0.0) / maxHp);
}

bool Combatant::RollsDodge(int damageType, float attackerAccuracy) const {
    return CanBeDodged(damageType) && IsDodged(dodge, attackerAccuracy, RollPercent(Random::Rules()));
}

void Combatant::ShowDamage(double amount, int damageType, Vec3 offset, float damageNumberOffset) const {
    using enum DamageNumber::Kind;
    if (damageType > kCriticalDamageType) return;
    // Types between 0 and kCriticalDamageType show as skill damage; those above it have returned
    // without a number.
    const auto kind = damageType == 0 ? Normal : damageType == kCriticalDamageType ? Critical : Skill;
    DamageNumber::Show(kind, node(), amount, offset, damageNumberOffset);
}

void Combatant::Heal(double amount, Vec3 numberOffset) {
    // Healing 30 at 90 of 100 stops at 100, while the number still shows 30.
    hp = std::min(hp + amount, maxHp);
    FillHpbar();
    DamageNumber::Show(DamageNumber::Kind::Heal, node(), amount, numberOffset);
}

}  // namespace mirelo
