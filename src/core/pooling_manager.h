// Holds the scene's pools. The assembly of the scene gives each its template.
#pragma once

#include "core/pool.h"
#include "core/scene_singleton.h"

// The one list of pools. The class below applies it to declare a pointer for each name, and Build
// applies it again to create the pools, so a name added here gets both. X stands for the macro
// handed in: X(Pool_Map_1) becomes first `Pool* Pool_Map_1 = nullptr;` and later an assignment to
// it, with "Pool_Map_1" as the node's name. Every row but the last must end in a backslash.
#define MIRELO_POOLS(X)                 \
    X(Pool_ItemSlot)                    \
    X(Pool_SkillInventorySlot)          \
    X(Pool_MarbleInventorySlot)         \
    X(Pool_Hpbar_Character)             \
    X(Pool_Hpbar_Monster)               \
    X(Pool_DamageNumber_Normal)         \
    X(Pool_DamageNumber_Critical)       \
    X(Pool_DamageNumber_Skill)          \
    X(Pool_DamageNumber_Heal)           \
    X(Pool_DamageNumber_Miss)           \
    X(Pool_HitEffect)                   \
    X(Pool_DieEffect)                   \
    X(Pool_SlashEffect)                 \
    X(Pool_HealEffect)                  \
    X(Pool_Monster_2001001)             \
    X(Pool_Monster_2001002)             \
    X(Pool_Monster_2003001)             \
    X(Pool_LevelUpEffect)               \
    X(Pool_GetGoldEffect)               \
    X(Pool_GetItemEffect)               \
    X(Pool_SkillPlayLockSlot)           \
    X(Pool_SkillPlayEmptySlot)          \
    X(Pool_SkillEffect_Fire_Single)     \
    X(Pool_SkillEffect_Fire_Multiple)   \
    X(Pool_SkillEffect_Water_Single)    \
    X(Pool_SkillEffect_Water_Multiple)  \
    X(Pool_SkillEffect_Wind_Single)     \
    X(Pool_SkillEffect_Wind_Multiple)   \
    X(Pool_SkillEffect_Physic_Single)   \
    X(Pool_SkillEffect_Physic_Multiple) \
    X(Pool_Map_1)                       \
    X(Pool_Map_2)                       \
    X(Pool_Map_3)                       \
    X(Pool_Map_4)                       \
    X(Pool_Map_5)

namespace mirelo {

// The pointers are null until Build has run. Templates have to be set after that and before the
// pools' own Start, which makes their first copies.
class PoolingManager : public SceneSingleton<PoolingManager> {
public:
#define MIRELO_DECLARE_POOL(name) Pool* name = nullptr;
    MIRELO_POOLS(MIRELO_DECLARE_POOL)
#undef MIRELO_DECLARE_POOL

    void Build() override;
};

}  // namespace mirelo
