/*
 * Keeps three groups of companions trailing the hero and fills them from what the player owns and
 * has equipped. Pets and spirits are destroyed and made anew on each refresh, while the marbles
 * are built once, hidden, and reused. Build must have run before Init, which fills the groups it
 * creates.
 */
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

// Where the members stand in their groups.
const Vec3 kSpiritPositions[] = {{0.22, 0, 0}, {-0.32, 0.16, 0}, {0.24, 0.6, 0}};
const Vec3 kMarblePositions[] = {{0.2, 0.24, 0}, {-0.2, 0.24, 0}, {0.58, 0.28, 0}, {-0.58, 0.28, 0}};

constexpr float kMarbleStagger = 0.15f;

// Each call halves what is left, so a gap of 0.8 becomes 0.4, then 0.2: the group eases in rather
// than sticking to the hero.
void CloseHalfTheGap(Node& group, Vec3 aim) {
    group.position += (aim - group.position) * 0.5;
}

}  // namespace

void PetManager::Build() {
    Wolf = Template::Of<mirelo::SpiritObject>(0);
    Death = Template::Of<mirelo::SpiritObject>(1);
    Dragon = Template::Of<mirelo::SpiritObject>(2);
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
    CloseHalfTheGap(*PetObject, place + Offset);
    CloseHalfTheGap(*SpiritObject, place + Offset2);
    CloseHalfTheGap(*MarbleObject, place + Offset3);
}

void PetManager::Init() {
    ArtifactInit();
    SpiritInit();
    MarbleInit();
}

void PetManager::ArtifactInit() {
    PetObject->DestroyChildren();
    const std::vector<int>& equipped = UserDataManager::Instance().ArtifactEquip();
    // Equipped artifacts beyond the places in PetPosition get no pet.
    for (size_t i = 0; i < std::min(equipped.size(), PetPosition.size()); ++i) {
        Node& pet = Instantiate(ResourceManager::Instance().Pet.at(equipped[i] - kPetIndexBase), *PetObject);
        pet.Get<Pet>()->Init(equipped[i]);
        pet.position = PetPosition[i];
    }
}

void PetManager::SpiritInit() {
    SpiritObject->DestroyChildren();
    _SpiritObject.clear();
    const std::array templates{&Wolf, &Death, &Dragon};
    // The kind indexes the templates, the positions and the player's levels alike, so their orders
    // must agree. Places are not closed up: a lone dragon still takes the third.
    for (int kind = 0; kind < std::ssize(templates); ++kind) {
        if (UserDataManager::Instance().SpiritLevel(kind) <= 0) continue;
        auto& spirit = *Instantiate(*templates[kind], *SpiritObject).Get<mirelo::SpiritObject>();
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
    // Cancels a start still in progress and hides all marbles, so a slot that is now empty does
    // not keep its old one.
    MarbleOver(true);
    startingMarbles = StartSequence(StartMarbles());
}

Sequence PetManager::StartMarbles() {
    for (size_t i = 0; i < _MarbleObject.size(); ++i) {
        // Read again after every wait, because the equipment may have changed meanwhile.
        if (const std::vector<int>& equipped = UserDataManager::Instance().MarbleEquip(); i < equipped.size()) {
            _MarbleObject[i]->Init(equipped[i]);
            _MarbleObject[i]->StartEffect->SetActive(true);
        }
        // Empty slots wait too: the four marbles have their turns at about 0, 0.15, 0.3 and 0.45
        // s.
        co_await WaitCache::WaitSeconds(kMarbleStagger);
    }
}

void PetManager::MarbleOver(bool isClear) {
    // Without this, a staggered start still under way would go on to wake marbles that the loop
    // below has just stopped.
    startingMarbles.Stop();
    for (mirelo::MarbleObject* marble : _MarbleObject) {
        marble->StopAllSequences();
        // Without isClear the marbles stay in sight but attack no more until their next Init.
        if (isClear) marble->Over();
    }
}

}  // namespace mirelo
