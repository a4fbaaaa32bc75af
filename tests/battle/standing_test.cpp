#include <set>

#include "battle/figures/rig.h"
#include "data/data_table_manager.h"
#include "engine/motion/physics.h"
#include "training_ground.h"

namespace mirelo {
namespace {

using Standing = TrainingGround;

// Where the front of a figure stands, in world units: its node, the stand that sets it back, and its widest piece.
double FrontOf(const Node& figure, double bound) {
    return figure.WorldPosition().x + bound / kCanvasUnitsPerWorldUnit;
}

// However far its figure reaches, a monster stands clear of the hero where he stops before it: a dungeon's giant too.
TEST_F(Standing, NoFigureStandsOverTheHeroWhereHeStops) {
    const double heroFront = Rig::Of("hero").bounds.max.x;
    std::set<std::string> models;
    for (const MonsterTableData& row : DataTableManager::Instance().MonsterTable.dataArray) {
        if (!models.insert(row.modeltemplate).second) continue;
        fight().ClearMonsters();
        auto& monster = Instantiate<Monster>(*fight().MonsterObject, row.modeltemplate);
        monster.Init(row.index, {hero().node().position.x + 4, 0, GameManager::kMonsterDepth});
        fight().monsterList.emplace_back(monster);
        hero().charRigidbody->velocity.x = 1;
        game.WaitFor([] { return hero().charRigidbody->velocity.x == 0; }, 10, "the hero to stop");
        const double monsterFront =
            FrontOf(*monster.node().FindDescendant("Figure"), Rig::Of(row.modeltemplate).bounds.min.x);
        EXPECT_GE(monsterFront, FrontOf(hero().node(), heroFront)) << row.name;
    }
}

}  // namespace
}  // namespace mirelo
