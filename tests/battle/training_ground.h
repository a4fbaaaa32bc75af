// A fight in which nothing happens by itself: the hero stands still, and dummies out of his reach note every hit.
#pragma once

#include "battle/hero/character.h"
#include "battle/monsters/monster.h"
#include "battle/stage/game_manager.h"
#include "core/pooling_manager.h"
#include "driver/players.h"
#include "engine/motion/physics.h"
#include "support/game_test.h"

namespace mirelo {

struct NotedHit {
    int dummy;
    std::int64_t frame;
    double damage;
    int type;
    float accuracy, penetration;
};

class Dummy : public Monster {
public:
    Dummy(int number, std::vector<NotedHit>* hits) : Monster("2001001"), number(number), hits(*hits) {}

    void SetDamaged(double amount, int type, float attackerAccuracy, float penetration, bool, float) override {
        hits.push_back({number, Time::FrameCount(), amount, type, attackerAccuracy, penetration});
    }

private:
    int number;
    std::vector<NotedHit>& hits;
};

class TrainingGround : public GameTest {
protected:
    // A grown player with no skill or marble equipped.
    void SetUp() override {
        game.Login();
        BecomePlayer("late");
        user().SetSkillEquip({});
        user().SetMarbleEquip({});
        game.Start();
        game.WaitFor([] { return fight().curGameState == GameManager::GameState::Normal; }, 5, "play to start");
        fight().ClearMonsters();
        hero().charRigidbody->velocity = {};
    }

    static GameManager& fight() { return GameManager::Instance(); }
    static Character& hero() { return *fight().character; }

    Monster& AddDummy(double ahead = 2.5) {
        auto& dummy = Instantiate<Dummy>(*fight().MonsterObject, dummyCount++, &hits);
        dummy.Init(2001001, {hero().node().position.x + ahead, 0, GameManager::kMonsterDepth});
        fight().monsterList.emplace_back(dummy);
        return dummy;
    }

    // A real monster from its pool. The pool keeps no idle copy of its own, so a death hands the same copy out again.
    Monster& SpawnPooled(double ahead) {
        Pool& pool = *PoolingManager::Instance().Pool_Monster_2001001;
        if (std::exchange(isPoolFull, false)) pool.SavingPool->DestroyChildren();
        auto& monster = pool.GetObject<Monster>(*fight().MonsterObject);
        monster.Init(2001001, {hero().node().position.x + ahead, 0, GameManager::kMonsterDepth});
        fight().monsterList.emplace_back(monster);
        return monster;
    }

    void WaitForHits(size_t count) {
        game.WaitFor([&] { return hits.size() >= count; }, 20, "hits");
    }

    std::vector<NotedHit> hits;
    int dummyCount = 0;
    bool isPoolFull = true;
};

}  // namespace mirelo
