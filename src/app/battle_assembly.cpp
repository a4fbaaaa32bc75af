/*
 * Supplies the templates and pools of the fight, then adds the managers that work with them.
 * AssembleBattle goes group by group, and in each group the templates and pools are set before
 * that group's manager joins the tree. Stage monsters are registered by path in ResourceManager,
 * while damage numbers, health bars and skill slots go through the pools of PoolingManager.
 */
#include "app/battle_assembly.h"

#include "battle/companions/pet.h"
#include "battle/companions/pet_manager.h"
#include "battle/display/damage_number.h"
#include "battle/display/hpbar.h"
#include "battle/effects/effect_manager.h"
#include "battle/hero/character.h"
#include "battle/map/background_controller.h"
#include "battle/monsters/monster.h"
#include "battle/skills/skill_play_slots.h"
#include "battle/skills/skill_range.h"
#include "battle/stage/game_manager.h"
#include "battle/stage/stage_clear_time.h"
#include "core/pooling_manager.h"
#include "core/resource_manager.h"
#include "data/data_table_manager.h"
#include "engine/motion/camera.h"
#include "engine/ui/canvas_group.h"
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

// Reads the stage and monster tables through DataTableManager, so the kept managers must be
// assembled before this runs.
void ConfigureFigures(PoolingManager& pools) {
    ResourceManager& resources = ResourceManager::Instance();
    resources.Character = {Template::Of<Character>()};
    const DataTables& tables = DataTableManager::Instance();
    for (const StageTableData& stage : tables.StageTable.dataArray) {
        for (const int index : {stage.monsterindex, stage.bossindex}) {
            // The key holds the monster index, but the template comes from that row's
            // modeltemplate, so two indexes with one model still get two entries. A stage with
            // monsterindex 7 and bossindex 9 adds "Monster/7" and "Monster/9".
            const std::string path = "Monster/" + std::to_string(index);
            // Stages can repeat a monster, and ResourceManager outlives the scene, so an entry
            // that is already there is kept and not built again.
            if (resources.templatesByPath.contains(path)) continue;
            resources.templatesByPath[path] = Monster::TemplateOf(tables.MonsterTableDic[index].modeltemplate);
        }
    }
    pools.Pool_Monster_2001001->Configure(Monster::TemplateOf("2001001"), 0);
    pools.Pool_Monster_2001002->Configure(Monster::TemplateOf("2001002"), 0);
}

}  // namespace

// `main` must already have MainCamera and Canvas_Background set, since both are dereferenced here.
void AssembleBattle([[maybe_unused]] Node& scene, MainScene& main, PoolingManager& pools) {
    Node& world = main.MainCamera->node();
    ConfigureDisplayPools(pools);

    ConfigureMapPools(pools);
    ConfigureFigures(pools);
    main.StageClearTIme = Template::Of<StageClearTime>();
    Make<BackgroundController>().Into(main.Canvas_Background->node());
    Make<GameManager>().Into(world);

    ResourceManager::Instance().Pet = PetTemplates();
    Make<PetManager>().Into(world);

    pools.Pool_SkillPlayEmptySlot->Configure(Template::Of<SkillPlayEmptySlot>(), 0);
    pools.Pool_SkillPlayLockSlot->Configure(Template::Of<SkillPlayLockSlot>(), 0);
    Make<SkillRange>().Into(world);

    ConfigureEffectPools(pools);
    Make<EffectManager>().Into(world);
}

}  // namespace mirelo
