// A pooled number that pops up over a figure, rises and fades. Its pool decides its look.
#pragma once

#include "engine/scene/node.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class DamageNumber : public Component {
public:
    enum class Kind { Normal, Critical, Skill, Heal, Miss };
    explicit DamageNumber(Kind kind) : kind(kind) {}

    Label* Label_Damage = nullptr;

    // Takes a number from the pool of that kind and shows it. Offsets are in world units.
    static void Show(Kind kind, const Node& target, double damage, Vec3 offset, float offsetYAdd = 0);
    void Init(const Node& target, double damage, Vec3 offset, float offsetYAdd = 0);

    void Build() override;

private:
    Sequence Float(float offsetYAdd);
    void FindRoom(float offsetYAdd);
    std::vector<DamageNumber*> NumbersAt(Vec3 place) const;

    Kind kind;
    float width = 0;       // at rest, in world units
    float shrink = 1;      // of a long number
    bool isFresh = false;  // has appeared, and is not yet fading
};

}  // namespace mirelo
