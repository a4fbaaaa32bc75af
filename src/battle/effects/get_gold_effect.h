// A burst of coins or items on the screen layer, which scatter and then fly to where the loot is kept.
#pragma once

#include <optional>

#include "engine/draw/sprite.h"
#include "engine/draw/visual.h"

namespace mirelo {

// One coin. Its flight is worked out when it is drawn. Points are on the canvas; ranges and speeds in world units.
class GetGoldEffect_Sub : public Visual {
public:
    GetGoldEffect_Sub(const Sprite* sprite, float side) : sprite(sprite), side(side) {}

    float explosionSpeed = 300, gatherSpeed = 500;
    float angle = 0;

    void Explosion(Vec2 from, Vec2 to, float explo_range);
    // Nothing once it has arrived.
    std::optional<Vec2> Position() const;

    void Draw(Painter& painter) override;

private:
    const Sprite* sprite;
    float side;
    Vec3 start{}, burstPoint{}, goal{};
    Microseconds thrownAt = 0;
};

class GetGoldEffect : public Component {
public:
    enum class Loot { Gold, Items };
    explicit GetGoldEffect(Loot loot) : loot(loot) {}

    std::vector<GetGoldEffect_Sub*> _GoldEffect;
    Node* BurstEffect = nullptr;

    void Init(Node& target);
    void SetDisable();

    void Build() override;

private:
    Sequence DisableSoon();

    Loot loot;
    SequenceHandle disabling;
};

}  // namespace mirelo
