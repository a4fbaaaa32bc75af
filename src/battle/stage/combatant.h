// What the hero and the monsters have in common: combat values, a figure, a health bar and the numbers over them.
#pragma once

#include "battle/stage/hit_rule.h"
#include "engine/scene/node.h"

namespace mirelo {

class Hpbar;
class Pool;

class Combatant : public Component {
public:
    int index = 0;
    double hp = 0, damage = 0, maxHp = 0;
    float attackSpeed = 1, moveSpeed = 0, hpRecovery = 0, criticalChance = 0, criticalDamageRate = 0;
    float dodge = 0, accuracy = 0, drain = 0;
    AttributeValues attributeDamage{}, attributeReduce{}, attributePenetrate{};

    Node* Shadow = nullptr;
    Handle<Hpbar> hpbar;

protected:
    // `offset` is from the node, in canvas units with y down; `width` is a share of a whole bar.
    void TakeHpbar(Pool& pool, Node& layer, Vec2 offset, float width);
    void FillHpbar() const;
    bool RollsDodge(int damageType, float attackerAccuracy) const;
    void ShowDamage(double amount, int damageType, Vec3 offset, float damageNumberOffset) const;
    void Heal(double amount, Vec3 numberOffset);
};

}  // namespace mirelo
