// An equipped marble, which hovers by the hero and throws itself at the first monster in range.
#pragma once

#include "engine/scene/node.h"

namespace mirelo {

class Monster;
class SpriteRenderer;
class TrailRenderer;

class MarbleObject : public Component {
public:
    int index = 1501001;
    Node *Marble = nullptr, *StartEffect = nullptr, *Shadow = nullptr;
    SpriteRenderer* MarbleSprite = nullptr;
    TrailRenderer* Trail = nullptr;

    void Init(int marbleIndex);
    // Hides the marble and ends its attacks. A throw that is under way still lands.
    void Over();

    void Build() override;

private:
    struct Blow {
        int damage, attribute;
        float penetration;
    };

    mirelo::Sequence Sequence();
    void Throw(Handle<Monster> target, Blow blow);

    SpriteRenderer* halo = nullptr;
    SequenceHandle marbleAction;
};

}  // namespace mirelo
