/*
 * Runs a monster's life from its figure to its reward. Build measures the figure once and derives
 * the offsets for effects, numbers and the health bar; Init then starts each life with fresh
 * stats, bar and collider. Hits come in through SetDamaged, which rolls the dodge, lowers hp and
 * ends in SetKilled when none is left. SetKilled pays out, takes the monster off the game's lists
 * and gives the node back last. Timed work such as strikes, flashes and heals runs as sequences,
 * which the Over state stops.
 */
#include "battle/monsters/monster.h"

#include "battle/display/damage_number.h"
#include "battle/display/hpbar.h"
#include "battle/effects/effect_manager.h"
#include "battle/figures/figure.h"
#include "battle/figures/rig.h"
#include "battle/hero/character.h"
#include "battle/stage/game_manager.h"
#include "core/pooling_manager.h"
#include "core/screen_effect_manager.h"
#include "core/sound_manager.h"
#include "data/data_table_manager.h"
#include "data/game_rule.h"
#include "engine/base/random.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/physics.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

// The hero stops at one distance from every monster's node, so a figure that reaches further stands further back.
// A giant too, or it would stand over him.
constexpr float kFurthestFront = 115;
constexpr float kNumberLead = 60;  // away from the hero and his bubble
constexpr float kHpbarGap = 26, kNumberGap = 90, kHighestNumber = 680;
constexpr float kWidthOfWholeHpbar = 440, kNarrowestHpbar = 0.33f;
constexpr float kFlashSeconds = 0.1f;
constexpr int kKillsOfLevelUpTutorial = 1, kKillsOfBossTutorial = 4;

// Throws if the sheet's column has fewer than four values.
AttributeValues ByAttribute(const std::vector<float>& column) {
    return {column.at(0), column.at(1), column.at(2), column.at(3)};
}

// Canvas y grows downwards and world y upwards, hence the sign.
Vec3 ToWorld(float x, float y) {
    return Vec3(x, -y, 0) / kCanvasUnitsPerWorldUnit;
}

const StageTableData& PlayedStage() {
    return DataTableManager::Instance().StageTableDic[GameManager::Instance().stage];
}

}  // namespace

void Monster::Build() {
    // A figure that reaches 150 to the left is set back by 150 - 115 = 35; one that reaches 80
    // stays where it is. The outline moves along, so what is derived from it fits the shifted
    // figure.
    const Rect bounds = Rig::Of(model).bounds;
    const Vec2 setBack(std::max(-bounds.min.x - kFurthestFront, 0.f), 0);
    outline = {bounds.min + setBack, bounds.max + setBack};
    EffectOffset = ToWorld(setBack.x / 2, bounds.min.y * 0.45f);
    // Up is negative here, so max() caps the height: a top at -700 would give -790 and is held at
    // -680.
    UIOffset = ToWorld(setBack.x + kNumberLead, std::max(bounds.min.y - kNumberGap, -kHighestNumber));

    Node& stand = node().AddChild("Stand");
    stand.position = ToWorld(setBack.x, 0);
    // The stand itself is placed in world units, but its shadow and figure are measured in canvas
    // units.
    stand.SetChildSpace(Space::Canvas);
    Shadow = &AddShadow(stand, bounds.Size().x * 0.9f);
    MonsterSprite = &stand.AddChild("Figure").Add<Figure>(model);
    MonsterMaterial = MonsterSprite->material;
    boxCollider = &node().Add<Collider>(Collider::Kind::Solid, Vec2(0.6f, 1), Vec2(0, 0.5f), kTag);
}

void Monster::Init(int monsterIndex, Vec3 pos) {
    index = monsterIndex;
    // A pooled monster comes back with the marks of its last death. This flag and the collider
    // below have to be reset, or it would ignore hits.
    isDead = false;
    SetMonsterStats(index);
    node().position = pos;
    SetHpbar();
    targetCharacter = GameManager::Instance().character;
    boxCollider->SetEnabled(true);
    SetMonsterAction(MonsterState::Ready);
    SetNormalMaterialEffect();
}

void Monster::TakeBaseStats(const MonsterTableData& row, float damageMultiplier, float hpMultiplier) {
    damage = row.basedamage * damageMultiplier;
    maxHp = row.basehp * hpMultiplier;
    attackSpeed = moveSpeed = row.baseattackspeed;
    hpRecovery = row.basehprecovery;
    criticalChance = row.basecriticalchance;
    criticalDamageRate = row.basecriticaldamagerate;
    dodge = row.basedodge;
    accuracy = row.baseaccuracy;
    drain = row.basedrain;
    attributeDamage = ByAttribute(row.baseattributedamage);
    attributeReduce = ByAttribute(row.baseattributereduce);
    attributePenetrate = ByAttribute(row.baseattributepenetrate);
    attribute = row.attribute;
    spawnCount = row.spawncount;
}

void Monster::SetMonsterStats(int monsterIndex) {
    const StageTableData& stage = PlayedStage();
    TakeBaseStats(DataTableManager::Instance().MonsterTableDic[monsterIndex], stage.damagemultiplier,
                  stage.hpmultiplier);
    // The stage has to come after the base stats: it adds to dodge and accuracy but replaces the
    // row's reduction, penetration and attribute. The attribute damage stays the row's.
    dodge += stage.dodgeadd;
    accuracy += stage.accuracyadd;
    attributeReduce = ByAttribute(stage.attributereduce);
    attributePenetrate = ByAttribute(stage.attributepenetrate);
    attribute = stage.attribute;
}

void Monster::SetHpbar() {
    // A figure 220 wide gets a bar of 220 / 440 = 0.5; one 100 wide would get 0.23 and is held at
    // 0.33.
    TakeHpbar(std::clamp(outline.Size().x / kWidthOfWholeHpbar, kNarrowestHpbar, 1.f));
}

void Monster::TakeHpbar(float width) {
    // Taking kNumberLead off again leaves the set-back alone, so the bar sits over the figure and
    // not where the numbers show.
    const Vec2 overHead(UIOffset.x * kCanvasUnitsPerWorldUnit - kNumberLead, outline.min.y - kHpbarGap);
    Combatant::TakeHpbar(*PoolingManager::Instance().Pool_Hpbar_Monster, *MainScene::Instance().HpbarMonster, overHead,
                         width);
}

void Monster::SetMonsterAction(MonsterState state) {
    switch (state) {
        case MonsterState::Ready: SetMonsterAnimation("idle"); break;
        case MonsterState::Attack:
            // Asking again while the strikes run changes nothing, so a boss does not lose its
            // rhythm.
            if (isBoss && !strikes.IsRunning()) SetAttack();
            break;
        case MonsterState::Over:
            targetCharacter = nullptr;
            // The flash has to be cleared by hand, because the sequence that would end it is
            // stopped next.
            SetNormalMaterialEffect();
            StopAllSequences();
            break;
    }
}

void Monster::SetMonsterAnimation(std::string_view trigger) {
    // Any trigger but "dead" brings the colour back.
    MonsterMaterial->grey = trigger == "dead";
    // Each breathes at a pace of its own, or a wave would look like one thing.
    MonsterSprite->Play(trigger, trigger == "attack" ? attackSpeed : Random::Decoration().Range(0.85f, 1.15f));
}

void Monster::SetAttack() {
    RestartSequence(strikes, Strike());
}

float Monster::StrikePenetration() const {
    // An attribute outside the table has no penetration instead of reading past the end.
    return attribute >= 0 && attribute < kAttributeCount ? attributePenetrate[attribute] : 0;
}

Sequence Monster::Strike() {
    // Penetration is read once for the whole run, while damage, accuracy and attack speed are read
    // anew for each strike. At an attack speed of 2 the strikes come 0.5 seconds apart.
    const float penetration = StrikePenetration();
    co_await WaitGameSeconds(0.1f);
    while (targetCharacter) {
        SetMonsterAnimation("attack");
        targetCharacter->SetDamaged(damage, 0.1f / attackSpeed, attribute, accuracy, penetration, 0);
        co_await WaitGameSeconds(1 / attackSpeed);
    }
    SetMonsterAnimation("idle");
}

void Monster::SetDamaged(double amount, int damageType, float attackerAccuracy, float penetration, bool showHitEffect,
                         float damageNumberOffset) {
    if (isDead) return;
    // A dodged hit ends here, before any sound, flash or loss of hp.
    if (RollsDodge(damageType, attackerAccuracy)) {
        DamageNumber::Show(DamageNumber::Kind::Miss, node(), amount, UIOffset);
        return;
    }
    amount *= DamageFactor(damageType, attributeReduce, penetration);
    hp -= amount;
    // The bar has to be filled before SetKilled, which gives it back to its pool.
    FillHpbar();
    SoundManager::Instance().PlayFX("MonsterHit");
    SetDamagedMaterialEffect();
    MonsterSprite->Flinch();
    ShowDamage(amount, damageType, UIOffset, damageNumberOffset);
    if (showHitEffect) {
        EffectManager::Instance().PlaceEffect(*PoolingManager::Instance().Pool_HitEffect,
                                              node().position + EffectOffset);
    }
    if (hp <= 0) SetKilled();
}

void Monster::SetHeal(double healAmount) {
    // The heal lands a frame later. If the monster is killed in between, the Over state stops the
    // sequence.
    if (healAmount > 0 && !isDead) StartSequence(HealSoon(healAmount));
}

Sequence Monster::HealSoon(double amount) {
    co_await WaitNextFrame();
    Heal(amount, UIOffset);
}

void Monster::SetDamagedMaterialEffect() {
    MonsterMaterial->flash.a = flashStrength;
    // Each hit restarts the timer, so an earlier one cannot cut the flash short: hits at 0 and
    // 0.06 seconds keep it white until 0.16.
    RestartSequence(flash, EndFlashSoon());
}

Sequence Monster::EndFlashSoon() {
    co_await WaitGameSeconds(kFlashSeconds);
    SetNormalMaterialEffect();
}

void Monster::SetNormalMaterialEffect() {
    MonsterMaterial->flash.a = 0;
}

bool Monster::BeginDeath() {
    // Sets the flag and tests its old value in one step, so a second call neither returns the bar
    // twice nor pays again.
    if (std::exchange(isDead, true)) return false;
    if (hpbar) PoolingManager::Instance().Pool_Hpbar_Monster->ReturnObject(hpbar->node());
    return true;
}

void Monster::SetKilled() {
    if (!BeginDeath()) return;
    GameManager& game = GameManager::Instance();
    UserDataManager& user = UserDataManager::Instance();
    user.AddAchMonsterKillCount(1);
    game.monsterKilled();
    // The kill has been counted already, so 1 means this one. Testing for equality keeps later
    // kills from raising the tutorial again.
    if (user.AchMonsterKillCount() == kKillsOfLevelUpTutorial) game.tutorialDue("LevelUp");
    if (user.AchMonsterKillCount() == kKillsOfBossTutorial) game.tutorialDue("Boss");

    const double goldAdd = game.character->goldAdd;
    // The stage's reward is shared among the wave: 120 gold, 4 monsters and a goldAdd of 1.5 give
    // 45 for each.
    double gold = PlayedStage().rewardgold / spawnCount * goldAdd;
    if (isBoss) gold = gold * GameRule::BossStageGoldMultiplier * goldAdd;

    SetMonsterAction(MonsterState::Over);
    ShowDeath();
    SoundManager::Instance().PlayFX("MonsterDie");
    RewardManager::Instance().GetGold(gold);
    // The gold is paid either way, but a monster that was no longer listed neither counts for the
    // combo nor calls the next wave. The last one listed does both.
    if (LeaveFight()) {
        game.ComboChecker();
        if (game.monsterList.empty()) game.SetNormalNextMonster();
    }
    // Has to stay last, since the node may be destroyed here and this monster with it.
    Vanish();
}

void Monster::ShowDeath() {
    EffectManager::Instance().PlaceEffect(*PoolingManager::Instance().Pool_DieEffect, node().position + EffectOffset);
    ScreenEffectManager::Instance().SetSCE_Shake();
    MainScene::Instance().ShowGoldGetEffect(node(), EffectOffset, false);
}

bool Monster::LeaveFight() {
    GameManager& game = GameManager::Instance();
    std::erase(game.skillTargetList, this);
    game.character->targetMonster = nullptr;
    boxCollider->SetEnabled(false);
    // The number erased tells whether the monster was still part of the fight.
    return std::erase(game.monsterList, this) > 0;
}

void Monster::Vanish() {
    Pool::ReturnOrDestroy(node());
}

}  // namespace mirelo
