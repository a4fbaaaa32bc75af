// Holds the variants of a pooled skill effect, from the weakest to the strongest, and shows one of them.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace mirelo {

struct EffectLook;

inline constexpr int kEffectTierCount = 4;

constexpr int EffectTierOf(int skillLevel) {
    return skillLevel >= 1 && skillLevel <= 7 ? (skillLevel - 1) / 2 : 1;
}

class SkillEffectController : public Component {
public:
    explicit SkillEffectController(const EffectLook* look) : look(*look) {}

    std::array<Node*, kEffectTierCount> EffectTier{};

    void ShowTier(int tier);

    void Build() override;

private:
    const EffectLook& look;
};

}  // namespace mirelo
