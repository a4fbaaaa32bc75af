// A wave monster or a boss, and the base of the dungeons' monsters. Only bosses strike back.
#pragma once

#include "battle/stage/combatant.h"
#include "engine/scene/template.h"

namespace mirelo {

class Character;
class Collider;
class Figure;
class Material;
struct MonsterTableData;

class Monster : public Combatant {
public:
    enum class MonsterState { Ready, Attack, Over };
    static constexpr char kTag[] = "NormalMonster";

    // `model` names its figure.
    explicit Monster(std::string model) : model(std::move(model)) {}
    template <std::derived_from<Monster> T = Monster>
    static Template TemplateOf(const std::string& model) {
        return Template::Of<T>(model).Named("Monster_" + model);
    }

    int attribute = 0;  // the damage type of its strikes
    int spawnCount = 1;
    bool isBoss = false;
    Handle<Character> targetCharacter;
    Figure* MonsterSprite = nullptr;
    Material* MonsterMaterial = nullptr;
    Collider* boxCollider = nullptr;
    Vec3 EffectOffset{}, UIOffset{};  // its middle, and where numbers show

    virtual void Init(int monsterIndex, Vec3 pos);
    virtual void SetMonsterStats(int monsterIndex);
    virtual void SetHpbar();
    virtual void SetAttack();
    // Does nothing to one that has died.
    virtual void SetDamaged(double amount, int damageType, float attackerAccuracy, float penetration,
                            bool showHitEffect, float damageNumberOffset);
    // Acts once in each life.
    virtual void SetKilled();

    void SetHeal(double healAmount);
    void SetMonsterAction(MonsterState state);
    void SetMonsterAnimation(std::string_view trigger);
    void SetDamagedMaterialEffect();
    void SetNormalMaterialEffect();

    void Build() override;

protected:
    // What every `SetKilled` begins with. False if it has died already.
    bool BeginDeath();
    // Everything that the monster's own row says, with its damage and health multiplied.
    void TakeBaseStats(const MonsterTableData& row, float damageMultiplier, float hpMultiplier);
    void TakeHpbar(float width);
    float StrikePenetration() const;
    void ShowDeath();  // the puff, the shake and the coins
    // Out of both lists and out of the hero's sights. False if the fight it belonged to was already called off.
    bool LeaveFight();
    void Vanish();  // back to its pool, or destroyed

    SequenceHandle strikes;
    float flashStrength = 0.5f;  // how white a hit turns it

private:
    Sequence Strike();
    Sequence HealSoon(double amount);
    Sequence EndFlashSoon();

    std::string model;
    Rect outline;  // of the figure, in canvas units from the node
    SequenceHandle flash;
    bool isDead = false;
};

}  // namespace mirelo
