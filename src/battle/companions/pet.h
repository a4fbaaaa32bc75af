// The animal of an equipped artifact. In battle it only hops along behind the hero.
#pragma once

#include <string_view>

#include "engine/scene/template.h"

namespace mirelo {

class Animator;

// `ResourceManager::Pet[k]` is the pet of this artifact plus k.
inline constexpr int kPetIndexBase = 4001000;

class Pet : public Component {
public:
    explicit Pet(int index) : index(index) {}

    int index;
    Node* EquipMark = nullptr;

    void Init(int characterIndex);
    // For a pet on show, which wanders to and fro.
    void UIInit(int characterIndex);
    void SetRandomMove();
    void SetCharacterAnimation(std::string_view trigger);

    void Build() override;

private:
    Sequence Wander();

    Animator* animator = nullptr;
    SequenceHandle wandering;
};

std::vector<Template> PetTemplates();

}  // namespace mirelo
