// A fight in which nothing happens by itself: the hero stands still, and dummies out of his reach note every hit.
#pragma once

#include "battle/hero/character.h"
#include "battle/monsters/monster.h"
#include "battle/stage/game_manager.h"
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

    void WaitForHits(size_t count) {
        game.WaitFor([&] { return hits.size() >= count; }, 20, "hits");
    }

    std::vector<NotedHit> hits;
    int dummyCount = 0;
};

}  // namespace mirelo
