// Settles a cleared run: the stored stage moves on, the ticket is taken, and the spirits and gems are paid.
#pragma once

#include <string_view>

#include "shell/popups/simple_popup.h"

namespace mirelo {

class Reveal;
class RewardSlot;

class DungeonResultPopup : public SimplePopupDisableOnly {
public:
    Label* Label_StageClear = nullptr;
    RewardSlot *SpiritSlot = nullptr, *GemSlot = nullptr;

    void Init(std::string_view dungeon);

    void Build() override;

private:
    Reveal* reveal = nullptr;
};

}  // namespace mirelo
