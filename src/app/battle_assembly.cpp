#include "app/battle_assembly.h"

#include "battle/display/damage_number.h"
#include "battle/display/hpbar.h"
#include "battle/effects/effect_manager.h"
#include "core/pooling_manager.h"
#include "engine/motion/camera.h"
#include "engine/ui/widget.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

void ConfigureDisplayPools(PoolingManager& pools) {
    pools.Pool_Hpbar_Character->Configure(Template::Of<Hpbar>(Hpbar::Kind::Character), 1);
    pools.Pool_Hpbar_Monster->Configure(Template::Of<Hpbar>(Hpbar::Kind::Monster), 5);
    using enum DamageNumber::Kind;
    pools.Pool_DamageNumber_Normal->Configure(Template::Of<DamageNumber>(Normal), 5);
    pools.Pool_DamageNumber_Critical->Configure(Template::Of<DamageNumber>(Critical), 5);
    pools.Pool_DamageNumber_Skill->Configure(Template::Of<DamageNumber>(Skill), 10);
    pools.Pool_DamageNumber_Heal->Configure(Template::Of<DamageNumber>(Heal), 2);
    pools.Pool_DamageNumber_Miss->Configure(Template::Of<DamageNumber>(Miss), 2);
}

}  // namespace

void AssembleBattle([[maybe_unused]] Node& scene, MainScene& main, PoolingManager& pools) {
    Node& world = main.MainCamera->node();
    ConfigureDisplayPools(pools);

    // OPEN(GameManager): the map on main.Canvas_Background's node, the figures in `world`, main.StageClearTIme

    // OPEN(PetManager): the companions in `world`

    // OPEN(SkillManager): the bar in main.SkillBar

    ConfigureEffectPools(pools);
    Make<EffectManager>().Into(world);
}

}  // namespace mirelo
