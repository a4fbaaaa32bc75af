// One line of a leaderboard.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class RankingSlot : public Component {
public:
    Image* Image_RankerFrame = nullptr;
    Label *Label_Ranking = nullptr, *Label_Name = nullptr, *Label_Stage = nullptr;

    // The best has place 0, and the first three get a medal.
    void Init(int place, std::string name, int stage);
    void InitBlank(const std::string& filler);

    void Build() override;
};

}  // namespace mirelo
