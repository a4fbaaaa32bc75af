/*
 * Tests the hero's companions on the training ground: which pets and spirits appear and how they
 * follow, and when marbles are thrown and what they hit. EquipMarbles writes the user's equipment
 * first and then has the manager build its marbles from it. The marble tests change something
 * while a throw is under way, such as the hero's damage, the equipment or the target, and check
 * which state the hit goes by.
 */
#include "battle/companions/marble_object.h"
#include "battle/companions/pet.h"
#include "battle/companions/pet_manager.h"
#include "battle/companions/spirit_object.h"
#include "battle/training_ground.h"
#include "data/data_tables.h"

namespace mirelo {
namespace {

constexpr int kFireMarble = 1501006, kWaterMarble = 1501011;

class BattleCompanionsTest : public TrainingGround {
protected:
    static PetManager& pets() { return PetManager::Instance(); }

    static void EquipMarbles(const std::vector<int>& marbles) {
        user().SetMarbleEquip(marbles);
        pets().MarbleInit();
    }

    void WaitForThrow() {
        // A marble that is not being thrown rests at the zero position, so a different one means
        // that a throw is under way.
        game.WaitFor([] { return pets()._MarbleObject[0]->Marble->position != Vec3(); }, 10, "a throw");
    }
};

TEST_F(BattleCompanionsTest, PetsAndRaisedSpiritsFollowTheHero) {
    user().SetArtifactEquip({4001028, 4001001});
    // Pairs of kind and level. Kind 1 has level 0 and gets no object, and the other two appear in
    // the order of their kinds, 0 before 2, although 2 is listed first.
    user().SetSpiritInventory({{2, 1}, {1, 0}, {0, 3}});
    pets().Init();
    ASSERT_EQ(pets().PetObject->ChildCount(), 2);
    EXPECT_EQ(pets().PetObject->Child(0).Get<Pet>()->index, 4001028);
    ASSERT_EQ(pets().SpiritObject->ChildCount(), 2);
    EXPECT_EQ(pets()._SpiritObject[0]->kind, 0);
    EXPECT_EQ(pets()._SpiritObject[1]->kind, 2);

    game.Wait(1);
    const double before = pets().PetObject->position.x;
    hero().node().position.x += 1024;
    game.Wait(0.2);
    // The hero jumps by 1024, and 0.2 seconds later the group has made up all but one unit of it.
    EXPECT_NEAR(pets().PetObject->position.x - before, 1023, 1e-6);
}

TEST_F(BattleCompanionsTest, APetOnShowWandersFacingItsWay) {
    Node& pet = pets().PetObject->Child(0);
    pet.Get<Pet>()->UIInit(user().ArtifactEquip()[0]);
    const double from = pet.position.x;
    EXPECT_LE(std::abs(from), 1);
    game.Wait(5.2);
    // The product is positive when the way covered and the horizontal scale have the same sign, so
    // it holds for a pet that went left as well as for one that went right.
    EXPECT_GT((pet.position.x - from) * pet.scale.x, 0);
    EXPECT_LE(std::abs(pet.position.x - from), 0.7);
}

TEST_F(BattleCompanionsTest, MarblesStartInTurnAndHitWithTheFiguresOfTheirCycle) {
    user().SetMarbleInventory({{kFireMarble, 5}});
    hero().damage = 1000;
    hero().attributePenetrate = {0, 0.25f, 0.5f, 0};
    AddDummy();
    EquipMarbles({kFireMarble, kWaterMarble});
    EXPECT_EQ(game.FindAll("MarbleSprite").size(), 1u);
    game.Wait(0.16);
    EXPECT_EQ(game.FindAll("MarbleSprite").size(), 2u);

    // Both marbles of the first cycle have taken the damage of 1000 by now. The raise shows in the
    // third hit, the fire marble's next one, which stops at the largest integer.
    hero().damage = 1e12;
    WaitForHits(3);
    const auto& marbles = DataTables::Shared().MarbleTableDic;
    const auto hit = [](double damage, int type, float penetration) {
        return testing::FieldsAre(0, testing::_, std::trunc(damage), type, 2, penetration);
    };
    // The fire marble is at level 5 and reads entry 4 of its damages; the water marble is not in
    // the inventory and reads entry 0. The penetration is the hero's entry for the type, 0.25 for
    // 1 and 0.5 for 2.
    EXPECT_THAT(hits, testing::UnorderedElementsAre(hit(1000.0 * marbles[kFireMarble].attackdamage[4], 1, 0.25f),
                                                    hit(1000.0 * marbles[kWaterMarble].attackdamage[0], 2, 0.5f),
                                                    hit(2'147'483'647, 1, 0.25f)));
}

TEST_F(BattleCompanionsTest, AThrowOutlivesItsMarblesStopButNothingFollowsIt) {
    AddDummy();
    EquipMarbles({kFireMarble});
    WaitForThrow();
    // Building the marbles anew and stopping them both happen in mid-throw: the one hit still
    // lands, and neither marble throws again in the ten seconds after.
    EquipMarbles({kFireMarble, kWaterMarble});
    pets().MarbleOver(true);
    game.Wait(10);
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_FALSE(game.Shown("MarbleSprite"));
    EXPECT_EQ(pets()._MarbleObject[0]->Marble->position, Vec3());
}

TEST_F(BattleCompanionsTest, AThrowAtAMonsterThatDiedMissesItsReusedCopy) {
    Monster& first = SpawnPooled(3);
    AddDummy(9);
    EquipMarbles({kFireMarble});
    WaitForThrow();
    first.SetKilled();
    const Monster& second = SpawnPooled(3);
    // The pool has to hand out the very same object, or the test would not show that the throw
    // tells the new monster from the dead one.
    ASSERT_EQ(&second, &first);
    game.Wait(0.5);
    EXPECT_EQ(second.hp, second.maxHp);
}

}  // namespace
}  // namespace mirelo
