/*
 * Follows the hero with a trigger area and adds the monsters that enter it to GameManager's
 * skillTargetList, which the attack skills wait on.
 */
#include "battle/skills/skill_range.h"

#include "battle/hero/character.h"
#include "battle/monsters/monster.h"
#include "battle/stage/game_manager.h"
#include "engine/motion/physics.h"

namespace mirelo {
namespace {

// From the hero to just inside the right edge of the screen, so that every cast is seen.
constexpr float kReach = 3.5f, kHeight = 8;

}  // namespace

void SkillRange::Build() {
    // The centre lies half the reach ahead, so the area runs from 0 to 3.5 in front of the hero.
    node().Add<Collider>(Collider::Kind::Trigger, Vec2(kReach, kHeight), Vec2(kReach / 2, 0));
}

void SkillRange::FixedUpdate() {
    if (const auto& hero = GameManager::Instance().character) node().position.x = hero->node().WorldPosition().x;
}

void SkillRange::OnTriggerEnter(Collider& other) {
    GameManager& game = GameManager::Instance();
    using State = GameManager::GameState;
    if (game.curGameState == State::Ready || game.curGameState == State::Over || other.tag != Monster::kTag) return;
    Monster* monster = other.node().GetInParents<Monster>();
    const auto isIn = [monster](const auto& list) {
        return std::find(list.begin(), list.end(), monster) != list.end();
    };
    // A monster must be in the current monsterList, and one that enters again is not listed twice.
    if (monster && isIn(game.monsterList) && !isIn(game.skillTargetList)) game.skillTargetList.emplace_back(monster);
}

}  // namespace mirelo
