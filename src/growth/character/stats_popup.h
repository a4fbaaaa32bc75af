// The table of the hero's stats in the summary tab.
#pragma once

#include <vector>

#include "data/stat.h"
#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

// One stat's row. A press shows where the stat comes from.
class StatsDetailSlot : public Component {
public:
    StatsDetailSlot(Stat type, std::string_view labelName) : type(type), labelName(labelName) {}

    Stat type;
    Label* Label_Total = nullptr;

    void ButtonDetailStats();

    void Build() override;

private:
    std::string_view labelName;
};

class StatsPopup : public Component {
public:
    void Init() { UpdateCharacterStatsData(); }
    void UpdateCharacterStatsData();

    void Build() override;

private:
    std::vector<StatsDetailSlot*> rows;
};

const Sprite* StatIcon(Stat stat);

}  // namespace mirelo
