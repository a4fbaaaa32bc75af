// The spirit tab: a panel for each spirit that the player has met, and a cover for each of the others.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace mirelo {

class SpiritSlot;

class PetView_Spirit : public Component {
public:
    std::array<mirelo::SpiritSlot*, 3> SpiritSlot{};
    std::array<Node*, 3> Locked{};

    void Init() { SetSpiritData(); }

    void Build() override;
    void OnEnable() override { SetSpiritData(); }

private:
    void SetSpiritData();
};

}  // namespace mirelo
