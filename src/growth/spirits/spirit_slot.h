// The panel of one spirit: its level and effects, its level-up, and the way to its awakening.
#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class SpiritSlot : public Component {
public:
    explicit SpiritSlot(std::string spiritType);

    const std::string spiritType;
    const int index;
    int level = 0, count = 0, needExp = 0;
    int awakeningTotalLevel = 0, awakeningMaxLevel = 0;
    Label *Label_Name = nullptr, *Label_Level = nullptr, *Label_Cost = nullptr, *Label_AwakeningCount = nullptr;
    std::array<Label*, 2> Label_Effect{};
    Button* AwakeningButton = nullptr;
    Node *NotiLevelUp = nullptr, *NotiAwakening = nullptr;
    TweenAnimation* LevelUpAnimation = nullptr;
    ParticleSystem* LevelUpEffect = nullptr;

    // Only for a spirit that the player has.
    void Init();
    void ButtonLevelUp();
    void ButtonShowSpiritAwakeningPopup(const std::string& type);

    void Build() override;

private:
    Widget BuildButtons();
};

}  // namespace mirelo
