// Builds the pets, spirits and marbles of the battle and leads them after the hero. Its node stands in the world.
#pragma once

#include <vector>

#include "core/scene_singleton.h"

namespace mirelo {

class MarbleObject;
class SpiritObject;

class PetManager : public SceneSingleton<PetManager> {
public:
    Node *PetObject = nullptr, *SpiritObject = nullptr, *MarbleObject = nullptr;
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
