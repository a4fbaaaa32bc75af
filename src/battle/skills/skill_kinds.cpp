#include "battle/skills/skill_kinds.h"

#include "battle/skills/attack_skills.h"
#include "battle/skills/support_skills.h"
#include "core/pooling_manager.h"
#include "data/table.h"

namespace mirelo {
namespace {

enum Kind { kSingleHit = 1, kVolley, kPassive, kSpecial };

struct SkillGroup {
    int base;  // a member's index, less its kind
    int attribute;
    EffectPool singlePool, volleyPool;
    Volley volley;
    SpecialSkill::Effect special;
};

using Pools = PoolingManager;
using enum SpecialSkill::Effect;

// clang-format off
constexpr SkillGroup kGroups[] = {
    {7001000, 1, &Pools::Pool_SkillEffect_Fire_Single, &Pools::Pool_SkillEffect_Fire_Multiple,
     {}, Drain},
    {7002000, 2, &Pools::Pool_SkillEffect_Water_Single, &Pools::Pool_SkillEffect_Water_Multiple,
     {.startsAtHero = true, .offsetX = -5, .travel = 15, .travelSeconds = 1.5f, .windUp = 0.4f, .pause = 0.1f}, Shield},
    {7003000, 3, &Pools::Pool_SkillEffect_Wind_Single, &Pools::Pool_SkillEffect_Wind_Multiple,
     {.travel = 5, .travelSeconds = 8, .pause = 0.1f}, Heal},
    {7004000, 0, &Pools::Pool_SkillEffect_Physic_Single, &Pools::Pool_SkillEffect_Physic_Multiple,
     {.startsAtHero = true, .travel = 10, .travelSeconds = 2, .windUp = 0.3f, .pause = 0.1f}, Invincibility},
};
// clang-format on

}  // namespace

SkillBehaviour& AddSkillBehaviour(Node& skillObject, int skillIndex) {
    for (const SkillGroup& group : kGroups) {
        switch (skillIndex - group.base) {
            case kSingleHit: return skillObject.Add<SingleHitSkill>(group.attribute, group.singlePool);
            case kVolley: return skillObject.Add<VolleySkill>(group.attribute, group.volleyPool, group.volley);
            case kPassive: return skillObject.Add<PassiveSkill>(group.attribute);
            case kSpecial: return skillObject.Add<SpecialSkill>(group.special);
        }
    }
    throw DataError("SkillTable has the skill " + std::to_string(skillIndex) + ", which is none of the sixteen");
}

}  // namespace mirelo
