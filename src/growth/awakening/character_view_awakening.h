// The awakening tab of the hero's screen.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "player/awakening_rules.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

// The view keeps only pointers to rows, so a declaration is enough here.
class AwakeningSlot;

class CharacterView_Awakening : public Component {
public:
    // The member hides the class of the same name, hence the qualified type. The pointers are null
    // until Build.
    std::array<mirelo::AwakeningSlot*, kAwakeningLineCount> AwakeningSlot{};
    Label* Label_Stone = nullptr;

    void Init() { UpdateAwakeningData(); }
    void UpdateAwakeningData();
    void ButtonAwakeningReset();

    void Build() override;
    // Each opening reads the levels and stones afresh.
    void OnEnable() override { Init(); }
};

}  // namespace mirelo
