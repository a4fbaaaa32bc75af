/*
 * Builds the hero's nodes and drives him through a run. Build makes the parts and has to come
 * before Init, which uses them to bring him on. SetCharacterAction switches between states: Move
 * sets a velocity, FixedUpdate carries him to the first monster in the list, and Engage sets both
 * of them to Attack. The endings go through Retire, which halts his sequences and disables him
 * before a last animation plays. The fight that SetAttack starts shares targetMonster and the
 * enabled flag with this code.
 */
#include "battle/hero/character.h"

#include <algorithm>
#include <iterator>

#include "battle/companions/pet_manager.h"
#include "battle/display/hpbar.h"
#include "battle/effects/effect_manager.h"
#include "battle/figures/figure.h"
#include "battle/hero/hero_particles.h"
#include "battle/hero/tips.h"
#include "battle/monsters/monster.h"
#include "battle/stage/game_manager.h"
#include "core/pooling_manager.h"
#include "core/screen_effect_manager.h"
#include "core/wait_cache.h"
#include "data/data_table_manager.h"
#include "data/game_rule.h"
#include "engine/base/random.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/camera.h"
#include "engine/motion/physics.h"
#include "engine/motion/tween.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

constexpr double kStopDistance = 1.5;  // in three dimensions: the monsters stand one unit nearer than he does
constexpr Vec3 kInTheAir{0, 5, 0};
constexpr float kJumpSeconds = 0.3f;
constexpr float kCarryingTilt = -10, kSwordSwell = 1.25f;
constexpr Vec2 kHpbarOffset{0, -326};
constexpr Color kDrainGlow = Color::Hex(0x8C1420), kInvincibleTint = Color::Hex(0xFFE27A);

void Say(std::string_view text, bool isForce, bool isTalk) {
    MainScene::Instance().ShowCharacterTalk("Talk/" + std::string(text), isForce, isTalk);
}

}  // namespace

void Character::Build() {
    // Ground and Figure both hang kHeight below the node, at floor level. The shadow and the dust
    // belong to Ground and not to Body, so they stay down when Body rises in a jump.
    Node& ground = node().AddChild("Ground");
    ground.position.y = -kHeight;
    ground.SetChildSpace(Space::Canvas);
    Shadow = &AddShadow(ground, 200);
    GroundHit = &AddGroundHit(ground);
    RunBaseEffect = &AddRunningDust(ground);
    RunAccelEffect = &AddSpeedLines(ground);

    body = &node().AddChild("Body");
    Node& feet = body->AddChild("Figure");
    feet.position.y = -kHeight;
    CharacterSprite = &feet.Add<Figure>("hero");
    CharacterMaterial = CharacterSprite->material;
    BuildWeapons();

    charRigidbody = &node().Add<Rigidbody>();
    node().Add<Collider>(Collider::Kind::Trigger, Vec2(1.6f, 1));
}

// Both swords take the place of the figure's own, so that every clip moves them.
void Character::BuildWeapons() {
    Node& grip = CharacterSprite->Piece("weapon");
    // Only the drawing of the figure's own sword is turned off. The piece itself has to stay,
    // since both swords hang from it.
    grip.Get<SpriteRenderer>()->SetEnabled(false);
    WeaponRun = &grip.AddChild("WeaponRun");
    WeaponRun->rotation = kCarryingTilt;
    Image_WeaponRun = &WeaponRun->Add<SpriteRenderer>();
    Weapon = &grip.AddChild("Weapon");
    Image_Weapon = &Weapon->Add<SpriteRenderer>();
    // Shrinks the sword from 1.25 to its normal size in 0.16 seconds. Swing restarts this at each
    // blow, and SetMoveTargeting plays it backwards.
    WeaponTween = &Weapon->Add<TweenAnimation>(Tween(*Weapon).ScaleTo(1, 0.16f).From(kSwordSwell));
    for (int i = 0; i < kAttributeCount; ++i) PassiveSkillEffect[i] = &AddBladeAura(grip, i);
}

void Character::HoldWeapon(const Node* shown) {
    // At most one sword shows; a pointer to neither, or null, hides both.
    for (Node* sword : {Weapon, WeaponRun}) sword->SetActive(sword == shown);
}

void Character::Init(int characterIndex) {
    HoldWeapon(WeaponRun);
    // SetMoveTargeting looks up its table row by this index. The stats come before the bar,
    // because ShowHpbar fills it.
    index = characterIndex;
    SetCharacterStats();
    SetHpbar();
    ShowHpbar(false);
    GameManager::Instance().PlayCam->Follow(&node());
    // This starts the entrance only. DropIn does not go on to Move by itself, so the run has to be
    // set off by a caller.
    SetCharacterAction(CharacterState::Ready);
    SetAutoHpRecovery();
    SetCharatcterTalk();
}

void Character::SetHpbar() {
    TakeHpbar(*PoolingManager::Instance().Pool_Hpbar_Character, *MainScene::Instance().HpbarCharacter, kHpbarOffset, 1);
}

void Character::ShowHpbar(bool shown) {
    FillHpbar();
    // There may be no bar to show or hide. The fill above is refreshed even when the bar is being
    // hidden.
    if (hpbar) hpbar->node().SetActive(shown);
}

void Character::SetDrainEffect(bool isOn) {
    CharacterMaterial->glow = kDrainGlow.WithAlpha(isOn ? 1 : 0);
}

void Character::SetInvincibleEffect(bool isOn) {
    CharacterMaterial->flash = kInvincibleTint.WithAlpha(isOn ? 0.3f : 0);
}

void Character::SetCharacterAnimation(std::string_view trigger, float pace) {
    CharacterSprite->Play(trigger, oriSpeed * pace);
}

void Character::SetCharacterAction(CharacterState state) {
    using enum CharacterState;
    switch (state) {
        case Ready: StartSequence(DropIn()); break;
        case Start: break;
        case Move:
            HoldWeapon(WeaponRun);
            RunBaseEffect->SetActive(true);
            SetMoveTargeting();
            break;
        case Attack:
            HoldWeapon(Weapon);
            RunBaseEffect->SetActive(false);
            SetAttack();
            break;
        // Over differs from DungeonStart only by this spoken line.
        case Over: Say("talk_short_3", true, true); [[fallthrough]];
        case DungeonStart:
            // The monster has to be told before the handle is cleared on the next line.
            if (targetMonster) targetMonster->SetMonsterAction(Monster::MonsterState::Over);
            targetMonster = nullptr;
            SetOver();
            break;
        case DungeonClear: SetDungeonClear(); break;
        case DungeonOver:
            Say("talk_short_2", true, true);
            SetDungeonOver();
            break;
        case DungeonExit:
            Say("talk_short_2", true, true);
            SetDungeonExit();
            break;
    }
}

void Character::SetOver() {
    // Retire stops all sequences, so it has to come before TurnAndLeave starts, or it would end
    // that one as well.
    Retire();
    StartSequence(TurnAndLeave());
}

void Character::SetDungeonClear() {
    Retire();
    SetCharacterAnimation("idle");
}

void Character::SetDungeonOver() {
    Retire();
    SetCharacterAnimation("turn");
}

void Character::SetDungeonExit() {
    Retire();
    ScreenEffectManager::Instance().SetSCE_Landing();
    JumpAway();
}

// The sky reaches higher than he jumps, so he fades in and out at the top of his way.
Sequence Character::DropIn() {
    Shadow->SetActive(false);
    node().position = {0, kHeight, 0};
    body->position = kInTheAir;
    body->opacity = 0;
    co_await WaitCache::WaitSeconds(0.5f);
    // The fade takes a third of the fall, so he is fully visible after 0.1 of the 0.3 seconds.
    Tween(*body).MoveTo({}, kJumpSeconds, Ease::Linear).With().FadeTo(1, kJumpSeconds / 3).Play();
    SetCharacterAnimation("landing");
    // As long as the fall itself, so that the shadow and the landing effects appear when his feet
    // touch down.
    co_await WaitCache::WaitSeconds(kJumpSeconds);
    Shadow->SetActive(true);
    ShowLandingEffect();
    ScreenEffectManager::Instance().SetSCE_Landing();
    GroundHit->SetActive(true);
    Say("talk_short_1", true, true);
}

Sequence Character::TurnAndLeave() {
    SetCharacterAnimation("turn");
    ScreenEffectManager::Instance().SetSCE_Landing();
    co_await WaitCache::WaitSeconds(1);
    JumpAway();
}

void Character::JumpAway() {
    SetCharacterAnimation("jumpup");
    ShowHpbar(false);
    Shadow->SetActive(false);
    // The quadratic ease keeps him visible for most of the way: halfway through the rise his
    // opacity is still 0.75.
    Tween(*body).MoveTo(kInTheAir, kJumpSeconds).With().FadeTo(0, kJumpSeconds, Ease::InQuad).Play();
    ShowLandingEffect();
}

void Character::ShowLandingEffect() const {
    EffectManager& effects = EffectManager::Instance();
    effects.PlaceEffect(effects.LandingEffect, AtHeight(0));
}

// His run is over: he stands, and takes no target again whatever still dies around him.
void Character::Retire() {
    StopAllSequences();
    // Swing checks this flag after its loop, so a kill that ends the run doesn't send him back to
    // Move.
    SetEnabled(false);
    charRigidbody->velocity = {};
    for (Node* part : {Weapon, WeaponRun, RunBaseEffect, RunAccelEffect}) part->SetActive(false);
}

void Character::SetMoveTargeting() {
    const float baseSpeed = DataTableManager::Instance().CharacterTableDic[index].basemovespeed;
    // The root keeps his legs from racing at high speeds: 2.25 times the base speed plays the clip
    // at 1.5, and from 4 times on it stays at 2.
    SetCharacterAnimation("run", std::min(std::sqrt(moveSpeed / baseSpeed), 2.f));
    PetManager::Instance().SetSpiritRun();
    WeaponTween->PlayBackwards();
    // FixedUpdate may lower the rigidbody's speed for a last step, so the full value is also kept
    // in `velocity`.
    charRigidbody->velocity = velocity = {moveSpeed, 0, 0};
}

void Character::FixedUpdate() {
    double& speed = charRigidbody->velocity.x;
    // Restores the full speed after a shortened step. Zero is left alone, so a standing hero sets
    // off only through SetMoveTargeting.
    if (speed != 0) speed = velocity.x;
    const auto& monsters = GameManager::Instance().monsterList;
    if (monsters.empty()) return;

    Monster& first = *monsters.front();
    const Vec3 gap = first.node().position - node().position;
    // Takes the height and depth out of the stopping distance to get the way left along x. With a
    // gap of (3, 0, 1) the root is 1.118, which leaves 1.882 to go. The y and z parts together
    // must stay within kStopDistance for the root to be real.
    const double wayLeft = gap.x - std::sqrt(kStopDistance * kStopDistance - gap.y * gap.y - gap.z * gap.z);
    constexpr double kThere = 1e-4;
    // The tolerance absorbs rounding, so a tiny remainder doesn't count as distance. Further off,
    // the speed is capped to what one step can cover: 0.05 left at a step of 0.02 seconds allows
    // 2.5.
    if (wayLeft > kThere) {
        // However fast he is, his last step ends in front of the monster.
        speed = std::min(speed, wayLeft / Time::Delta());
        return;
    }
    speed = 0;
    // While he has a target he is only held still; the next monster is engaged once the old target
    // is gone.
    if (!targetMonster) Engage(first);
}

void Character::OnTriggerEnter(Collider& other) {
    using enum GameManager::GameState;
    const GameManager& game = GameManager::Instance();
    if ((game.curGameState != Normal && game.curGameState != Raid) || other.tag != Monster::kTag) return;
    Monster* monster = other.node().GetInParents<Monster>();
    // Touching a monster further back in the list does nothing, and one he already fights isn't
    // engaged a second time.
    if (targetMonster != monster && !game.monsterList.empty() && game.monsterList.front() == monster) Engage(*monster);
}

void Character::Engage(Monster& monster) {
    // Each side is given its opponent before it is told to attack.
    targetMonster = monster;
    SetCharacterAction(CharacterState::Attack);
    monster.targetCharacter = this;
    monster.SetMonsterAction(Monster::MonsterState::Attack);
}

void Character::SetCharatcterTalk() {
    RestartSequence(CharacterAutoTalk, TalkNowAndThen());
}

Sequence Character::TalkNowAndThen() {
    // These views point into the talk table's own strings, so the rows have to stay loaded and
    // unchanged while the sequence runs.
    std::vector<std::string_view> ShortTalkList, TipTalkList;
    for (const TalkTableData& row : DataTableManager::Instance().TalkTable.dataArray) {
        if (row.type == "short") ShortTalkList.push_back(row.text);
        if (row.type == "tip") TipTalkList.push_back(row.text);
    }
    for (Random& random = Random::Decoration();;) {
        co_await WaitCache::WaitSeconds(5);
        // A TipTalkProbability of 0.3 makes about three turns in ten a tip.
        const bool isTalk = random.Range(0.f, 1.f) > GameRule::TipTalkProbability;
        if (isTalk) {
            Say(random.Pick(ShortTalkList), false, true);
            continue;
        }
        // The tips drawn from are those the player can follow by now.
        std::vector<std::string_view> reachable;
        std::ranges::copy_if(TipTalkList, std::back_inserter(reachable), TipIsReachable);
        // With no tip within reach he says nothing this turn and waits another five seconds.
        if (!reachable.empty()) Say(random.Pick(reachable), false, false);
    }
}

}  // namespace mirelo
