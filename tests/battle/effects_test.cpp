/*
 * Tests the effects of a started game: where they appear, for how long, and that they return to
 * their pools. The fixture adds a target node at a known place, from which the expected positions
 * follow. The waits end just before and just after the moment in question. The last test plays for
 * ten minutes and compares node counts, which would show effects or monsters that are left behind.
 */
#include "battle/effects/effect_manager.h"
#include "battle/effects/get_gold_effect.h"
#include "battle/effects/skill_effect_controller.h"
#include "core/pooling_manager.h"
#include "driver/players.h"
#include "shell/main_scene.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

class EffectsTest : public GameTest {
protected:
    void SetUp() override {
        game.Start();
        target = &EffectManager::Instance().node().AddChild("Target");
        target->position = {4, 1, -1};
    }

    static PoolingManager& pools() { return PoolingManager::Instance(); }

    Node* target = nullptr;
};

TEST_F(EffectsTest, ASkillEffectShowsOnlyTheTierOfItsLevelAndGoesBackToItsPool) {
    Pool& pool = *pools().Pool_SkillEffect_Water_Multiple;
    // The tier expected at each level from 0 to 8: two levels share a tier from 1 to 6, and level
    // 7 has the last one. The levels 0 and 8 at the ends get tier 1.
    const int tiers[] = {1, 0, 0, 1, 1, 2, 2, 3, 1};
    for (int level = 0; level <= 8; ++level) {
        Node& effect = EffectManager::Instance().InitPoolingSkillEffect(pool, level, target, {-5, 0, 0}, true);
        // The target's x counts, 4 - 5 = -1, while its y of 1 and its z of -1 leave no trace in
        // the result.
        EXPECT_EQ(effect.WorldPosition(), Vec3(-1, 0, 0));
        for (int tier = 0; tier < kEffectTierCount; ++tier)
            EXPECT_EQ(effect.Get<SkillEffectController>()->EffectTier[tier]->IsLive(), tier == tiers[level]) << level;
        game.Wait(2);
        // The exact list also proves the reuse: a second copy made in a later round would lie in
        // the pool beside the first.
        EXPECT_EQ(pool.SavingPool->Children(), std::vector{&effect});
    }
}

TEST_F(EffectsTest, AMonsterAttackLandsWhereItsTargetWasAtTheCall) {
    EffectManager& effects = EffectManager::Instance();
    effects.InitMonsterAttackEffect({"Spit", [](Node&) {}}, target, {1, 2, 0}, 0.5f);
    // The target moves after the call, yet the effect appears at 4 + 1 = 5 and not at 10. The two
    // waits below add up to the delay of 0.5.
    target->position.x = 9;
    game.Wait(0.48);
    EXPECT_FALSE(game.Shown("Spit"));
    game.Wait(0.02);
    EXPECT_EQ(game.Require("Spit").WorldPosition(), Vec3(5, 2, 0));
}

TEST_F(EffectsTest, LootScattersReachesItsGoalAndReturnsToItsOwnPool) {
    for (Pool* pool : {pools().Pool_GetGoldEffect, pools().Pool_GetItemEffect}) {
        auto& burst = pool->GetObject<GetGoldEffect>(*MainScene::Instance().GetGoldEffect);
        burst.Init(game.Require("Image_Gold"));
        game.Wait(0.1);
        EXPECT_NE(burst._GoldEffect[0]->Position().value(), burst._GoldEffect[1]->Position().value());
        // With the 0.1 above this makes 1.48 seconds. The coins have arrived and hold no position,
        // but the burst stays out of its pool until 1.5.
        game.Wait(1.38);
        EXPECT_TRUE(burst.node().IsLive());
        for (const GetGoldEffect_Sub* coin : burst._GoldEffect) EXPECT_FALSE(coin->Position());
        game.Wait(0.02);
        EXPECT_EQ(burst.node().Parent(), pool->SavingPool);
    }
}

using LongRunTest = GameTest;

TEST_F(LongRunTest, AGameLeftRunningDoesNotGrow) {
    game.Login();
    BecomePlayer("late");
    user().SetLastStage(300);  // where kills come quickly
    game.Start();
    // The figures in the field come and go, and a pool may still meet a busier moment than any before.
    const auto mostNodesIn = [&](int seconds) {
        int most = 0;
        for (int i = 0; i < seconds; i += 2) {
            game.Wait(2);
            most = std::max(most, Engine::Instance().CountNodes());
        }
        return most;
    };
    // The peak of the first four minutes is the measure for the six that follow, so that the pools
    // have mostly filled before the comparison.
    const int settled = mostNodesIn(240);
    const int kills = user().AchMonsterKillCount();
    const int later = mostNodesIn(360);
    const int killed = user().AchMonsterKillCount() - kills;
    // The limit below grows with the kills. With 201 of them it allows 100 more nodes; with only a
    // few, ordinary ups and downs could exceed it.
    ASSERT_GT(killed, 200);
    EXPECT_LT(later - settled, killed / 2) << "a node left behind by every other kill would show";
}

}  // namespace
}  // namespace mirelo
