// Builds the pets, spirits and marbles of the battle and leads them after the hero. Its node stands in the world.
#pragma once

#include <vector>

#include "core/scene_singleton.h"
#include "engine/scene/template.h"

namespace mirelo {

class MarbleObject;
class SpiritObject;

class PetManager : public SceneSingleton<PetManager> {
public:
    Node *PetObject = nullptr, *SpiritObject = nullptr, *MarbleObject = nullptr;
    // Where each of those three groups aims, from the hero.
    Vec3 Offset{-1.15, -0.22, 0}, Offset2{-1.15, 0.45, 0}, Offset3{0.25, -0.8, 0};
    std::vector<Vec3> PetPosition{{0.28, 0.1, 0}, {-0.24, 0.1, 0}, {0.12, -0.2, 0}, {-0.38, -0.2, 0}};
    Template Wolf, Death, Dragon;
    std::vector<Handle<mirelo::SpiritObject>> _SpiritObject;
    std::vector<mirelo::MarbleObject*> _MarbleObject;

    void Init();
    void ArtifactInit();
    void SpiritInit();
    void MarbleInit();
    void MarbleOver(bool isClear);
    void SetSpiritRun() { SetSpiritAnimation("run"); }
    void SetSpiritAttack() { SetSpiritAnimation("attack"); }

    void Build() override;
    void LateUpdate() override;

private:
    void SetSpiritAnimation(std::string_view trigger);
    Sequence StartMarbles();

    SequenceHandle startingMarbles;
};

}  // namespace mirelo
