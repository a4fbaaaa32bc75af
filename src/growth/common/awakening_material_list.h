// The awakening materials that came back from the options of consumed items.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class AwakeningMaterialList : public Component {
public:
    static constexpr int kKinds = 4;

    std::array<Node*, kKinds> AwakeningMaterialSlot{};
    std::array<Label*, kKinds> Label_AwakeningMaterialCount{};

    // The counts of 1001 to 1004. It hides itself when there are none, or while the player has no use for them yet.
    void Init(const std::array<int, kKinds>& counts);

    void Build() override;
};

}  // namespace mirelo
