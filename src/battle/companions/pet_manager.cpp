#include "battle/companions/pet_manager.h"

#include "battle/companions/marble_object.h"
#include "battle/companions/pet.h"
#include "battle/companions/spirit_object.h"
#include "battle/hero/character.h"
#include "battle/stage/game_manager.h"
#include "core/resource_manager.h"
#include "core/wait_cache.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

// Where each group aims, from the hero, and where its members stand in it.
const Vec3 kPetOffset{-1.15, -0.22, 0}, kSpiritOffset{-1.15, 0.45, 0}, kMarbleOffset{0, -0.8, 0};
const Vec3 kPetPositions[] = {{0.28, 0.1, 0}, {-0.24, 0.1, 0}, {0.12, -0.2, 0}, {-0.38, -0.2, 0}};
const Vec3 kSpiritPositions[] = {{0.22, 0, 0}, {-0.32, 0.16, 0}, {0.24, 0.6, 0}};
const Vec3 kMarblePositions[] = {{0.2, 0.24, 0}, {-0.2, 0.24, 0}, {0.58, 0.28, 0}, {-0.58, 0.28, 0}};

constexpr float kMarbleStagger = 0.15f;

void CloseHalfTheGap(Node& group, Vec3 aim) {
    group.position += (aim - group.position) * 0.5;
}

}  // namespace

void PetManager::Build() {
    SpiritObject = &node().AddChild("SpiritObject");
    PetObject = &node().AddChild("PetObject");
    MarbleObject = &node().AddChild("MarbleObject");
    for (const Vec3& position : kMarblePositions) {
        Node& marble = MarbleObject->AddChild("MarbleObject");
        marble.SetActive(false);
        marble.position = position;
        _MarbleObject.push_back(&marble.Add<mirelo::MarbleObject>());
    }
}

void PetManager::LateUpdate() {
    const auto& hero = GameManager::Instance().character;
    if (!hero) return;
    const Vec3 place = hero->node().WorldPosition();
    CloseHalfTheGap(*PetObject, place + kPetOffset);
    CloseHalfTheGap(*SpiritObject, place + kSpiritOffset);
    CloseHalfTheGap(*MarbleObject, place + kMarbleOffset);
}

void PetManager::Init() {
    ArtifactInit();
    SpiritInit();
    MarbleInit();
}

void PetManager::ArtifactInit() {
    PetObject->DestroyChildren();
    const std::vector<int>& equipped = UserDataManager::Instance().ArtifactEquip();
    for (size_t i = 0; i < std::min(equipped.size(), std::size(kPetPositions)); ++i) {
        Node& pet = Instantiate(ResourceManager::Instance().Pet.at(equipped[i] - kPetIndexBase), *PetObject);
        pet.Get<Pet>()->Init(equipped[i]);
        pet.position = kPetPositions[i];
    }
}

void PetManager::SpiritInit() {
    SpiritObject->DestroyChildren();
    _SpiritObject.clear();
    for (int kind = 0; kind < std::ssize(kSpiritPositions); ++kind) {
        if (UserDataManager::Instance().SpiritLevel(kind) <= 0) continue;
        auto& spirit = Instantiate<mirelo::SpiritObject>(*SpiritObject, kind);
        spirit.node().position = kSpiritPositions[kind];
        _SpiritObject.emplace_back(spirit);
    }
}

void PetManager::SetSpiritAnimation(std::string_view trigger) {
    for (const auto& spirit : _SpiritObject) {
        if (spirit) spirit->SetSpiritAnimation(trigger);
    }
}

void PetManager::MarbleInit() {
    MarbleOver(true);
    startingMarbles = StartSequence(StartMarbles());
}

Sequence PetManager::StartMarbles() {
    for (size_t i = 0; i < _MarbleObject.size(); ++i) {
        if (const std::vector<int>& equipped = UserDataManager::Instance().MarbleEquip(); i < equipped.size()) {
            _MarbleObject[i]->Init(equipped[i]);
            _MarbleObject[i]->StartEffect->SetActive(true);
        }
        co_await WaitCache::WaitSeconds(kMarbleStagger);
    }
}

void PetManager::MarbleOver(bool isClear) {
    startingMarbles.Stop();
    for (mirelo::MarbleObject* marble : _MarbleObject) {
        marble->StopAllSequences();
        if (isClear) marble->Over();
    }
}

}  // namespace mirelo
