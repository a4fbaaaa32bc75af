/*
 * Starts and stops a skill's sequence, and runs the cooldown that kinds of skill share.
 */
#include "battle/skills/skill_behaviour.h"

#include "battle/hero/character.h"
#include "battle/stage/game_manager.h"
#include "core/wait_cache.h"
#include "engine/ui/image.h"

namespace mirelo {
namespace {

constexpr float kCooldownStep = 0.05f;

}  // namespace

void SkillBehaviour::SkillAction(const SkillParameter& parameter) {
    character = GameManager::Instance().character;
    _skillParameter = parameter;
    if (character) StartSequence(Run());
}

void SkillBehaviour::StopSkillAction() {
    // Stopped first, so that the sequence cannot renew what Undo takes away.
    StopAllSequences();
    if (character) Undo(*character);
}

Sequence SkillBehaviour::CoolDown() {
    const float coolTime = _skillParameter.CoolTime;
    const Wait step = WaitCache::WaitSeconds(kCooldownStep);
    // A cooldown of 1 second takes about 20 steps; one of 0 skips the loop, and with it the
    // division.
    for (float checkTime = coolTime; checkTime > 0;) {
        co_await step;
        checkTime -= kCooldownStep;
        Cooltimer->fillAmount = checkTime / coolTime;
    }
}

}  // namespace mirelo
