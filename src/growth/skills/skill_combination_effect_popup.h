// Explains which sets of skills work together, and the ability that rewards each.
#pragma once

#include "shell/popups/simple_popup.h"

namespace mirelo {

class SkillCombinationEffectPopup : public SimplePopup {
public:
    void Build() override;
};

}  // namespace mirelo
