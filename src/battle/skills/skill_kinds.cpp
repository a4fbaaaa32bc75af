/*
 * Turns a skill's number from the table into a behaviour on a node. Each skill is a Member type,
 * made from a kind and constructor arguments fixed at compile time, and kSkills pairs its number
 * with the function that adds it. AddSkillBehaviour looks the number up there, so a new skill
 * needs both an alias and a row.
 */
#include "battle/skills/skill_kinds.h"

#include "battle/skills/attack_skills.h"
#include "battle/skills/support_skills.h"
#include "core/pooling_manager.h"
#include "data/table.h"

namespace mirelo {
namespace {

using Pools = PoolingManager;
using enum SpecialSkill::Effect;

// These values also index the hero's attributeDamage_Buff and PassiveSkillEffect in the passive
// skills, and attack_skills.cpp has its own kPhysical that must stay equal to this one.
constexpr int kPhysical = 0, kFire = 1, kWater = 2, kWind = 3;

constexpr Volley kAllAtOnce{};
// The effect starts 5 behind the hero and travels 15, so it ends 10 ahead of where the hero stood.
// Hits begin after 0.4 seconds, while it is still moving.
constexpr Volley kTidalWave{
    .startsAtHero = true, .offsetX = -5, .travel = 15, .travelSeconds = 1.5f, .windUp = 0.4f, .pause = 0.1f};
constexpr Volley kTornado{.travel = 5, .travelSeconds = 8, .pause = 0.1f};
constexpr Volley kSwordWave{.startsAtHero = true, .travel = 10, .travelSeconds = 2, .windUp = 0.3f, .pause = 0.1f};

// A skill is its kind and what sets it apart from the others of that kind.
template <class Kind, auto... kDifferences>
struct Member : Kind {
    // A Volley arrives as a pointer to one of the constants above, which the VolleySkill
    // constructor copies.
    Member() : Kind(kDifferences...) {}
    static SkillBehaviour& AddTo(Node& skillObject) { return skillObject.Add<Member>(); }
};

using Skill_7001001 = Member<SingleHitSkill, kFire, &Pools::Pool_SkillEffect_Fire_Single>;
using Skill_7001002 = Member<VolleySkill, kFire, &Pools::Pool_SkillEffect_Fire_Multiple, &kAllAtOnce>;
using Skill_7001003 = Member<PassiveSkill, kFire>;
using Skill_7001004 = Member<SpecialSkill, Drain>;

using Skill_7002001 = Member<SingleHitSkill, kWater, &Pools::Pool_SkillEffect_Water_Single>;
using Skill_7002002 = Member<VolleySkill, kWater, &Pools::Pool_SkillEffect_Water_Multiple, &kTidalWave>;
using Skill_7002003 = Member<PassiveSkill, kWater>;
using Skill_7002004 = Member<SpecialSkill, Shield>;

using Skill_7003001 = Member<SingleHitSkill, kWind, &Pools::Pool_SkillEffect_Wind_Single>;
using Skill_7003002 = Member<VolleySkill, kWind, &Pools::Pool_SkillEffect_Wind_Multiple, &kTornado>;
using Skill_7003003 = Member<PassiveSkill, kWind>;
using Skill_7003004 = Member<SpecialSkill, Heal>;

using Skill_7004001 = Member<SingleHitSkill, kPhysical, &Pools::Pool_SkillEffect_Physic_Single>;
using Skill_7004002 = Member<VolleySkill, kPhysical, &Pools::Pool_SkillEffect_Physic_Multiple, &kSwordWave>;
using Skill_7004003 = Member<PassiveSkill, kPhysical>;
using Skill_7004004 = Member<SpecialSkill, Invincibility>;

constexpr std::pair<int, SkillBehaviour& (*)(Node&)> kSkills[] = {
    {7001001, Skill_7001001::AddTo}, {7001002, Skill_7001002::AddTo}, {7001003, Skill_7001003::AddTo},
    {7001004, Skill_7001004::AddTo}, {7002001, Skill_7002001::AddTo}, {7002002, Skill_7002002::AddTo},
    {7002003, Skill_7002003::AddTo}, {7002004, Skill_7002004::AddTo}, {7003001, Skill_7003001::AddTo},
    {7003002, Skill_7003002::AddTo}, {7003003, Skill_7003003::AddTo}, {7003004, Skill_7003004::AddTo},
    {7004001, Skill_7004001::AddTo}, {7004002, Skill_7004002::AddTo}, {7004003, Skill_7004003::AddTo},
    {7004004, Skill_7004004::AddTo},
};

}  // namespace

SkillBehaviour& AddSkillBehaviour(Node& skillObject, int skillIndex) {
    for (const auto& [index, addTo] : kSkills) {
        if (index == skillIndex) return addTo(skillObject);
    }
    // Reached while the skill's cell is being built, so a table row without a behaviour fails
    // there and not in the middle of a fight.
    throw DataError("SkillTable has the skill " + std::to_string(skillIndex) + ", which is none of the sixteen");
}

}  // namespace mirelo
