// The part of Character that deals and takes blows.
#include "battle/companions/pet_manager.h"
#include "battle/display/damage_number.h"
#include "battle/effects/effect_manager.h"
#include "battle/figures/figure.h"
#include "battle/hero/character.h"
#include "battle/hero/recovery.h"
#include "battle/monsters/monster.h"
#include "battle/stage/game_manager.h"
#include "core/pooling_manager.h"
#include "core/screen_effect_manager.h"
#include "core/wait_cache.h"
#include "dungeon/runs/dungeon_managers.h"
#include "engine/base/random.h"
#include "engine/motion/physics.h"
#include "engine/motion/tween.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

constexpr Vec3 kHealNumberOffset{-0.8, 0.85, 0};
constexpr float kNumberStep = 0.3f;  // between the stacked numbers of one swing

}  // namespace

void Character::SetAttack() {
    charRigidbody->velocity = {};
    // Any death clears his target, so he may take one again in mid swing. That must not give him a second sword arm.
    if (!swing.IsRunning()) swing = StartSequence(Swing());
}

Sequence Character::Swing() {
    SetCharacterAnimation("idle");
    co_await WaitCache::WaitSeconds(0.1f);
    PetManager::Instance().SetSpiritAttack();
    // Read once, so a change of attackSpeed counts only from the next Swing. The two waits in the
    // loop add up to 1 / speed: at speed 2 the blow comes after 0.1 seconds and the whole cycle
    // takes 0.5.
    const float speed = attackSpeed;
    while (targetMonster) {
        SetCharacterAnimation("attack1", speed);
        co_await WaitGameSeconds(0.2f / speed);
        WeaponTween->Restart();
        EffectManager::Instance().PlaceEffect(*PoolingManager::Instance().Pool_SlashEffect, AtHeight(0) + effectPos);
        // The target may have gone during the wait, and the lines below use it directly.
        if (!targetMonster) break;
        // An instantDeath of 0.03 is compared as 3. The boss test comes first, so no roll is drawn
        // against a boss. A kill here skips StrikeTarget and with it the healing from drain.
        if (!targetMonster->isBoss && instantDeath * 100 > static_cast<float>(RollPercent(Random::Rules()))) {
            targetMonster->SetKilled();
            break;
        }
        StrikeTarget();
        co_await WaitGameSeconds(0.8f / speed);
    }
    // That last kill may have ended the run.
    if (IsEnabled()) SetCharacterAction(CharacterState::Move);
}

void Character::StrikeTarget() {
    const auto attributePart = [this](int attribute) {
        return damage * (attributeDamage[attribute] + attributeDamage_Buff[attribute]);
    };
    const float bossFactor = targetMonster->isBoss ? 1 + bossDamageAdd : 1;
    const bool isCritical = Random::Rules().Range(0.f, 1.f) <= criticalChance;
    // Critical and boss factors raise the plain damage but not the share of attribute 0. With
    // damage 100, a share of 0.2, a boss bonus of 0.5 and a critical rate of 2, the hit is 20 +
    // 300 = 320.
    const double mainHit = attributePart(0) + damage * bossFactor * (isCritical ? criticalDamageRate : 1);
    targetMonster->SetDamaged(mainHit, isCritical ? kCriticalDamageType : 0, accuracy, attributePenetrate[0], true, 0);

    float numberOffset = 0;
    for (int attribute = 1; attribute < kAttributeCount; ++attribute) {
        const double hit = attributePart(attribute);
        // An earlier hit of the same swing may have cleared the target, so it is tested each time.
        // The offset grows only for hits that are dealt: attributes 2 and 4 alone get 0.3 and 0.6,
        // without a gap.
        if (hit <= 0 || !targetMonster) continue;
        numberOffset += kNumberStep;
        targetMonster->SetDamaged(hit, attribute, 0, attributePenetrate[attribute], false, numberOffset);
    }
    // Drain heals a share of maxHp, whatever the blow did: 1000 at 0.02 + 0.03 gives 50 a swing.
    SetHeal(maxHp * (drain + specialBuff_Drain));
}

void Character::SetDamaged(double amount, float delayTime, int damageType, float attackerAccuracy, float penetration,
                           float damageNumberOffset) {
    // The order matters: invincibility comes first and needs no dodge roll, and a dodged blow
    // leaves the shield unspent. The shield then takes one whole hit, whatever its size, and is
    // gone at once, without waiting for delayTime.
    if (specialBuff_Invincible || RollsDodge(damageType, attackerAccuracy)) {
        DamageNumber::Show(DamageNumber::Kind::Miss, node(), amount, Offset);
    } else if (std::exchange(specialBuff_Shield, false)) {
        if (_ShieldEffect) _ShieldEffect->Destroy();
    } else {
        // The reduction is worked out as the blow is dealt, so a change of attributeReduce during
        // the delay doesn't alter it.
        amount *= DamageFactor(damageType, attributeReduce, penetration);
        StartSequence(TakeHit(amount, delayTime, damageType, damageNumberOffset));
    }
}

Sequence Character::TakeHit(double amount, float delayTime, int damageType, float damageNumberOffset) {
    // Each hit waits in a sequence of its own, so several can be on their way at once.
    co_await WaitGameSeconds(delayTime);
    hp -= amount;
    ScreenEffectManager::Instance().SetSCE_Damage();
    ScreenEffectManager::Instance().SetSCE_Shake();
    FillHpbar();
    CharacterSprite->Flinch();
    ShowDamage(amount, damageType, Offset, damageNumberOffset);
    EffectManager::Instance().PlaceEffect(*PoolingManager::Instance().Pool_HitEffect, node().position);
    if (hp > 0) co_return;
    // The defeat is reported to the kind of run in progress; each of the three tests its own flag.
    if (GameManager::Instance().isNormalPlaying) SetKilled();
    if (auto& raid = RaidDungeonManager::Instance(); raid.isRaidDungeonProceeding) raid.SetRaidDungeonOver(false);
    if (auto& run = AttributeDungeonManager::Instance(); run.isAttributeDungeonProceeding)
        run.SetAttributeDungeonOver(false);
}

void Character::SetKilled() {
    MainScene::Instance().ShowMonsterTalk();
    GameManager::Instance().SetNormalDefeatedAndNormalInit();
}

void Character::SetHeal(double healAmount) {
    // Without drain the amount is zero on each swing, and this keeps the number and the effect
    // from showing.
    if (healAmount <= 0) return;
    Heal(healAmount, kHealNumberOffset);
    EffectManager::Instance().PlaceEffect(*PoolingManager::Instance().Pool_HealEffect, AtHeight(0) + healEffectOffset);
}

void Character::SetAutoHpRecovery() {
    RestartSequence(AutoHpRecovery, RecoverInBossFights());
}

Sequence Character::RecoverInBossFights() {
    for (;;) {
        co_await WaitCache::WaitSeconds(1);
        // The sequence ticks on through the whole run, but heals only in a second that finds him
        // facing a boss.
        if (targetMonster && targetMonster->isBoss) SetHeal(RecoveryAmount(maxHp, hpRecovery));
    }
}

}  // namespace mirelo
