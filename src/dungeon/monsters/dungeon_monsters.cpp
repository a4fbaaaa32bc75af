/*
 * Gives dungeon monsters their stats, attacks and deaths. Stats come from the monster's table row
 * and are scaled by the row of the run's current stage, so the stage must be set before a monster
 * spawns. A boss fights from the looping sequence Rage, which leaves the form of each blow to the
 * subclass's Attack. A death goes through BeginDeath and Fall and then reports to the run, which
 * may end there or, in the speed dungeon, send another wave.
 */
#include "dungeon/monsters/dungeon_monsters.h"

#include "battle/effects/effect_manager.h"
#include "battle/hero/character.h"
#include "battle/stage/game_manager.h"
#include "core/sound_manager.h"
#include "data/data_table_manager.h"
#include "data/game_rule.h"
#include "dungeon/monsters/spit_looks.h"
#include "dungeon/runs/dungeon_managers.h"
#include "player/reward_manager.h"

namespace mirelo {
namespace {

constexpr float kSwarmHpbarWidth = 0.3f;
constexpr float kBossFlashStrength = 0.2f;  // it fills half the screen and is hit many times a second
// Shares of the time that one attack takes.
constexpr float kWindUp = 0.2f, kSpitPause = 0.03f, kSpitLeavesMouth = 0.11f;
constexpr int kSpitHits = 5;
constexpr float kSpitHitDelay = 0.01f, kSpitBurstDelay = 0.5f, kSpitNumberStep = 0.3f;

}  // namespace

void DungeonMonster::SetMonsterStats(int monsterIndex) {
    const DungeonRow row = kind.run().Row();
    TakeBaseStats(DataTableManager::Instance().MonsterTableDic[monsterIndex], row.damagemultiplier, row.hpmultiplier);
}

void DungeonMonster::Fall(double gold) {
    RewardManager::Instance().GetGold(gold);
    SetMonsterAction(MonsterState::Over);
    ShowDeath();
    LeaveFight();
}

void SpeedDungeonMonster::SetMonsterStats(int monsterIndex) {
    DungeonMonster::SetMonsterStats(monsterIndex);
    // Added to the dodge that the base call has just settled, so this line must stay after it.
    dodge += DataTableManager::Instance().SpeedDungeonTableDic[kind.run().stage].dodgeadd;
}

void SpeedDungeonMonster::SetHpbar() {
    TakeHpbar(kSwarmHpbarWidth);
}

void SpeedDungeonMonster::SetKilled() {
    // A refusal from BeginDeath stops here, before gold is paid or the kill counted.
    if (!BeginDeath()) return;
    Fall(DungeonWaveGold());
    SoundManager::Instance().PlayFX("MonsterDie");
    SpeedDungeonManager& run = SpeedDungeonManager::Instance();
    if (++run.monsterKillCount >= GameRule::SpeedDungeonMonsterCount) run.SetSpeedDungeonOver(true);
    // The list can only be empty here if Fall has already taken this monster out of it, so Fall
    // must come first. No wave follows once the run has stopped proceeding.
    if (run.isSpeedDungeonProceeding && GameManager::Instance().monsterList.empty()) run.SpeedDungeonMonsterSpawn();
    Vanish();
}

DungeonBoss::DungeonBoss(std::string model, const DungeonKind& kind) : DungeonMonster(std::move(model), kind) {
    flashStrength = kBossFlashStrength;
}

Sequence DungeonBoss::Rage() {
    for (;;) {
        // The pause comes on top of the time Attack itself takes. At attackSpeed 2 it is 0.5
        // seconds.
        co_await WaitGameSeconds(1 / attackSpeed);
        // The target may be gone after the wait. Leaving the loop ends the sequence, and only a
        // new SetAttack starts it again.
        if (!targetCharacter) break;
        SetMonsterAnimation("attack");
        co_await Attack();
    }
    SetMonsterAnimation("idle");
}

void DungeonBoss::SetKilled() {
    if (!BeginDeath()) return;
    Fall(DungeonBossGold());
    SetMonsterAnimation("dead");
    // Ignored if the clock has already ended the run.
    kind.run().End(true);
}

Sequence RaidDungeonMonster::Attack() {
    // The wind-up is handed over with the blow instead of being waited for, so control returns to
    // Rage at once.
    targetCharacter->SetDamaged(damage, kWindUp / attackSpeed, attribute, accuracy, StrikePenetration(), 0);
    co_return;
}

void RaidDungeonMonster::SetKilled() {
    Shadow->SetActive(false);
    DungeonBoss::SetKilled();
}

void AttributeDungeonMonster::SetMonsterStats(int monsterIndex) {
    DungeonBoss::SetMonsterStats(monsterIndex);
    spitFlight = SpitFlightOf(attribute);
    SpitEffect = SpitBurstOf(attribute);
}

Sequence AttributeDungeonMonster::Attack() {
    EffectManager& effects = EffectManager::Instance();
    const Node* hero = &targetCharacter->node();
    effects.InitMonsterAttackEffect(spitFlight, hero, attackEffectOffset, kSpitLeavesMouth / attackSpeed);
    effects.InitMonsterAttackEffect(SpitEffect, hero, attackEffectOffset, kSpitBurstDelay);
    co_await WaitGameSeconds(kWindUp / attackSpeed);
    // The hero is tested before each hit because he may fall during the volley. A damage of 100
    // lands as five hits of 20, and the last argument climbs 0, 0.3, 0.6, 0.9, 1.2.
    for (int hit = 0; hit < kSpitHits && targetCharacter; ++hit) {
        targetCharacter->SetDamaged(damage / kSpitHits, kSpitHitDelay, attribute, accuracy, StrikePenetration(),
                                    kSpitNumberStep * hit);
        co_await WaitGameSeconds(kSpitPause / attackSpeed);
    }
}

}  // namespace mirelo
