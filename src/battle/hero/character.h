// The hero in the field: he drops in, runs to the first monster, fights it, and leaves when the run ends.
#pragma once

#include <string_view>

#include "battle/stage/combatant.h"
#include "data/stat.h"

namespace mirelo {

class Monster;
class Rigidbody;

class Character : public Combatant {
public:
    enum class CharacterState {
        Ready,
        Start,
        Move,
        Attack,
        Over,
        DungeonStart,
        DungeonClear,
        DungeonOver,
        DungeonExit
    };

    float goldAdd = 0, bossDamageAdd = 0, instantDeath = 0;
    double lastPower = 0;

    // Written by the skills.
    AttributeValues attributeDamage_Buff{};
    float specialBuff_Drain = 0;
    bool specialBuff_Shield = false, specialBuff_Invincible = false;
    std::array<Node*, kAttributeCount> PassiveSkillEffect{};
    Handle<Node> _ShieldEffect;

    Handle<Monster> targetMonster;
    Rigidbody* charRigidbody = nullptr;
    Node *Weapon = nullptr, *GroundHit = nullptr, *RunAccelEffect = nullptr, *RunBaseEffect = nullptr;

    void Init(int characterIndex);
    // Recomputes all 25 stats from the player. From outside the fight, call GameManager::RefreshCharacterStats.
    void SetCharacterStats();
    double StatValue(Stat stat);

    void SetCharacterAction(CharacterState state);
    void SetCharacterAnimation(std::string_view trigger, float speed = 1);
    // Whether it misses is decided at once; the rest happens after `delayTime`.
    void SetDamaged(double amount, float delayTime, int damageType, float attackerAccuracy, float penetration,
                    float damageNumberOffset);
    void SetHeal(double healAmount);
    virtual void SetKilled();

    void ShowHpbar(bool shown);
    void SetDrainEffect(bool isOn);
    void SetInvincibleEffect(bool isOn);

    void Build() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    static constexpr double kHeight = 0.22;  // of his node over the ground

    float& FloatStat(Stat stat);
    void SetHpbar();
    void SetMoveTargeting();
    void SetAttack();
    void Engage(Monster& monster);
    void StrikeTarget();
    void Retire();
    void JumpAway();
    void ShowLandingEffect() const;
    Vec3 AtHeight(double y) const { return {node().position.x, y, 0}; }

    Sequence DropIn();
    Sequence Swing();
    Sequence TakeHit(double amount, float delayTime, int damageType, float damageNumberOffset);
    Sequence TurnAndLeave();
    Sequence AutoHpRecovery();
    Sequence CharacterAutoTalk();

    Node* body = nullptr;  // leaves the ground when he jumps
    double runSpeed = 0;   // as it was when he set off
    SequenceHandle swing;
};

// Which sword he carries: the grade of the equipped weapon, or 0.
int EquippedWeaponGrade();

}  // namespace mirelo
