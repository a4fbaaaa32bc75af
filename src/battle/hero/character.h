// The hero in the field: he drops in, runs to the first monster, fights it, and leaves when the run ends.
#pragma once

#include <string_view>

#include "battle/stage/combatant.h"
#include "data/stat.h"

namespace mirelo {

class Figure;
class Material;
class Monster;
class Rigidbody;
class SpriteRenderer;
class TweenAnimation;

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
    Figure* CharacterSprite = nullptr;
    Material* CharacterMaterial = nullptr;
    Node *Weapon = nullptr, *WeaponRun = nullptr;  // his sword as he fights, and as he carries it
    SpriteRenderer *Image_Weapon = nullptr, *Image_WeaponRun = nullptr;
    TweenAnimation* WeaponTween = nullptr;
    Node *GroundHit = nullptr, *RunAccelEffect = nullptr, *RunBaseEffect = nullptr;
    Vec3 Offset{-0.8, 1.15, 0};  // of the numbers of the hits he takes: clear of his face, his bar and his bubble
    Vec3 effectPos{0.1, 0.2, 0}, healEffectOffset{};

    void Init(int characterIndex);
    // Recomputes all 25 stats from the player. From outside the fight, call GameManager::RefreshCharacterStats.
    void SetCharacterStats();
    double StatValue(Stat stat);

    void SetCharacterAction(CharacterState state);
    // `pace` multiplies the animator's normal speed.
    void SetCharacterAnimation(std::string_view trigger, float pace = 1);
    void SetMoveTargeting();
    void SetAttack();
    // The ends of a run. Each stops whatever he was doing, for good.
    void SetOver();
    void SetDungeonClear();
    void SetDungeonOver();
    void SetDungeonExit();
    void SetAutoHpRecovery();
    void SetCharatcterTalk();

    // Whether it misses is decided at once; the rest happens after `delayTime`.
    void SetDamaged(double amount, float delayTime, int damageType, float attackerAccuracy, float penetration,
                    float damageNumberOffset);
    void SetHeal(double healAmount);
    virtual void SetKilled();

    void SetHpbar();
    void ShowHpbar(bool shown);
    void SetDrainEffect(bool isOn);
    void SetInvincibleEffect(bool isOn);

    void Build() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    static constexpr double kHeight = 0.22;  // of his node over the ground

    float& FloatStat(Stat stat);
    void BuildWeapons();
    void HoldWeapon(const Node* shown);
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
    Sequence RecoverInBossFights();
    Sequence TalkNowAndThen();

    Node* body = nullptr;  // leaves the ground when he jumps
    Vec3 velocity{};       // as it was when he set off
    float oriSpeed = 1;
    SequenceHandle swing, AutoHpRecovery, CharacterAutoTalk;
};

// Which sword he carries: the grade of the equipped weapon, or 0.
int EquippedWeaponGrade();

}  // namespace mirelo
