// Splits one of the hero's stats into its sources of growth.
#pragma once

#include <array>

#include "data/stat.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

class CharacterBuffDetailPopup : public SimplePopup {
public:
    Image* Image_Icon = nullptr;
    Label *Label_Stats = nullptr, *Label_Total = nullptr, *Label_Buff = nullptr;
    std::array<Label*, 10> Label_Source{};
    Label* Label_Buff_SkillCombination = nullptr;

    void Init(Stat type);

    void Build() override;
};

}  // namespace mirelo
