/*
 * Runs one marble's attack: Init dresses it for an index and starts a loop that waits out a
 * cooldown, waits for a target and calls Throw. The throw is a tween that runs beside the loop, so
 * the next cooldown is already counting while the marble flies. Damage is dealt on arrival, not at
 * launch.
 */
#include "battle/companions/marble_object.h"

#include "battle/effects/combat_looks.h"
#include "battle/effects/effect_look.h"
#include "battle/hero/character.h"
#include "battle/monsters/monster.h"
#include "battle/stage/game_manager.h"
#include "core/resource_manager.h"
#include "core/wait_cache.h"
#include "data/data_table_manager.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "player/user_data_manager.h"
#include "shell/kit/theme.h"

namespace mirelo {
namespace {

constexpr float kCooldownStep = 0.1f, kOutSeconds = 0.3f, kBackSeconds = 0.15f;
constexpr float kAccuracy = 2;

const AnimationClip kHover[] = {
    {"idle", 1.6f, "idle", {{"Body", AnimationClip::Channel::Y, {{0, -10}, {0.8f, 10}, {1.6f, -10}}}}}};

}  // namespace

void MarbleObject::Build() {
    Shadow = &node().AddChild("Shadow");
    // Cancels the node's own height: a marble at y 0.24 has its shadow at -0.24, on the group's
    // base line. The position must therefore be set before Build runs.
    Shadow->position.y = -node().position.y;
    Shadow->scale = Vec2(0.3f);
    Shadow->Add<SpriteRenderer>(FindSprite("Shadow"));

    Marble = &node().AddChild("Marble");
    Marble->SetChildSpace(Space::Canvas);
    Trail = &Marble->Add<TrailRenderer>(FindSprite("Fx_trail"), kWhite, 80, 0.16f);
    Trail->SetEnabled(false);
    // Throws move Marble while the hover clip moves Body inside it, so the two motions add up
    // instead of overwriting each other.
    Node& body = Marble->AddChild("Body");
    body.scale = Vec2(0.42f);
    Node& glow = body.AddChild("Halo");
    glow.scale = Vec2(1.4f);
    halo = &glow.Add<SpriteRenderer>(FindSprite("Fx_glow"));
    MarbleSprite = &body.AddChild("MarbleSprite").Add<SpriteRenderer>();
    Marble->Add<Animator>(kHover);

    StartEffect = &node().AddChild("StartEffect");
    StartEffect->SetActive(false);
    StartEffect->Add<EffectPicture>(looks::kMarbleStart);
}

void MarbleObject::Init(int marbleIndex) {
    index = marbleIndex;
    MarbleSprite->sprite = ResourceManager::GetIcon(index);
    const int attribute = DataTableManager::Instance().MarbleTableDic[index].attackattribute;
    Trail->color = halo->color = kit::kAttributeColors[attribute];
    node().SetActive(true);
    RestartSequence(marbleAction, Sequence());
}

void MarbleObject::Over() {
    node().SetActive(false);
}

Sequence MarbleObject::Sequence() {
    const MarbleTableData& row = DataTableManager::Instance().MarbleTableDic[index];
    const auto* owned = UserDataManager::Instance().FindMarble(index);
    // Levels count from 1 and the columns from 0: level 3 reads entry 2, an unowned marble entry
    // 0, and a level past the table its last entry. attackcooltime shares this index, so it must
    // be at least as long as attackdamage.
    const int at = std::clamp(owned ? owned->Level : 1, 1, static_cast<int>(row.attackdamage.size())) - 1;
    const Handle<Character> character = GameManager::Instance().character;
    if (!character) co_return;
    const float penetration = character->attributePenetrate[row.attackattribute];
    const auto& targets = GameManager::Instance().skillTargetList;
    const Wait step = WaitCache::WaitSeconds(kCooldownStep);

    while (character) {
        const int damage = SaturateToInt(character->damage * row.attackdamage[at]);
        // The cooldown is rounded up to whole steps: 0.25 s takes three waits of 0.1 s.
        for (float left = row.attackcooltime[at]; left > 0; left -= kCooldownStep) co_await step;
        co_await WaitUntil([&targets] { return !targets.empty(); });
        const Handle<Monster> target = targets.front();
        // The front monster may no longer be live; the round then ends without a throw and a new
        // cooldown starts.
        if (target && target->node().IsLive()) Throw(target, {damage, row.attackattribute, penetration});
    }
}

void MarbleObject::Throw(Handle<Monster> target, Blow blow) {
    Shadow->SetActive(false);
    StartEffect->SetActive(false);
    StartEffect->SetActive(true);
    Trail->SetEnabled(true);
    // The group owns the tween, so that hiding this marble does not end it.
    Tween(*node().Parent())
        .On(*Marble)
        .MoveWorldTo(target->node().WorldPosition() + target->EffectOffset, kOutSeconds, Ease::OutBounce)
        .Call([this, target, blow] {
            // The aim was fixed at launch, but the monster can vanish during the flight, so the
            // handle is tested again.
            if (target) target->SetDamaged(blow.damage, blow.attribute, kAccuracy, blow.penetration, true, 0);
            Trail->SetEnabled(false);
        })
        .MoveTo({}, kBackSeconds)
        .Call([this] {
            Shadow->SetActive(true);
            StartEffect->SetActive(false);
        })
        .Play();
}

}  // namespace mirelo
