/*
 * Runs the skills that deal damage. Run loops for as long as the hero exists: it waits out the
 * cooldown, then waits for GameManager's skillTargetList to hold something, and only then casts,
 * so a ready skill is held back instead of wasted. Each Cast reads that shared list, places a
 * pooled effect and passes damage to the monsters through Hit. Run awaits the cast, so the next
 * cooldown begins after the last hit of a volley.
 */
#include "battle/skills/attack_skills.h"

#include "battle/effects/effect_manager.h"
#include "battle/hero/character.h"
#include "battle/monsters/monster.h"
#include "battle/stage/game_manager.h"
#include "core/pooling_manager.h"
#include "core/screen_effect_manager.h"
#include "core/wait_cache.h"
#include "engine/base/saturate.h"
#include "engine/motion/tween.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

constexpr int kPhysical = 0;

const auto& Targets() {
    return GameManager::Instance().skillTargetList;
}

bool IsActive(const Handle<Monster>& monster) {
    return monster && monster->node().IsLive();
}

}  // namespace

Sequence AttackSkill::Run() {
    for (;;) {
        co_await CoolDown();
        co_await WaitUntil([] { return !Targets().empty(); });
        // The hero may have gone during the two waits, and Damage reads through this handle.
        if (!character) co_return;
        MainScene::Instance().ShowSkillActiveSplash(_skillParameter.Index);
        ScreenEffectManager::Instance().SetSCE_Shake();
        co_await Cast();
    }
}

int AttackSkill::Damage() const {
    return SaturateToInt(character->damage * _skillParameter.SkillParameter0);
}

void AttackSkill::Hit(Monster& target, int damage) const {
    target.SetDamaged(damage, attribute, attribute == kPhysical ? 1 : 0, 0, true, 0);
}

Node& AttackSkill::PlaceEffect(const Node& at, double offsetX) const {
    return EffectManager::Instance().InitPoolingSkillEffect(*(PoolingManager::Instance().*pool), _skillParameter.Level,
                                                            &at, {offsetX, 0, 0}, true);
}

Sequence SingleHitSkill::Cast() {
    const Handle<Monster> target = Targets().front();
    if (!IsActive(target)) co_return;
    PlaceEffect(target->node(), 0);
    Hit(*target, Damage());
}

Sequence VolleySkill::Cast() {
    // Fixed before the first wait, so a change in the hero's damage midway does not alter the
    // later hits.
    const int damage = Damage();
    const Handle<Monster> first = Targets().front();
    if (!volley.startsAtHero && !IsActive(first)) co_return;
    Node& effect = PlaceEffect(volley.startsAtHero ? character->node() : first->node(), volley.offsetX);
    if (volley.travel > 0) Tween(effect).MoveBy({volley.travel, 0, 0}, volley.travelSeconds).Play();
    if (volley.windUp > 0) co_await WaitCache::WaitSeconds(volley.windUp);

    // A copy, since the shared list can grow or be cleared while the loop pauses between hits.
    const std::vector<Handle<Monster>> targetMonster(Targets().begin(), Targets().end());
    for (const Handle<Monster>& target : targetMonster) {
        if (!IsActive(target)) break;
        Hit(*target, damage);
        if (volley.pause > 0) co_await WaitCache::WaitSeconds(volley.pause);
    }
}

}  // namespace mirelo
