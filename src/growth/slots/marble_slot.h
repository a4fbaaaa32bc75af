// The cell of a marble; its stars are its level.
#pragma once

#include "growth/slots/collectible_cell.h"

namespace mirelo {

class MarbleSlot : public CollectibleCell {
public:
    kit::ShineEffect* ShiningEffect = nullptr;

    void Init(int marbleIndex);
    // Reads nothing of the player. Level 0 stands for the level at which a new one starts.
    void DummyInit(int marbleIndex, int marbleLevel);
    void BookInit(int marbleIndex);

    void Build() override;

private:
    void ShowMarble(int marbleIndex, int stars, bool isEquipped);
};

int MarbleGrade(int marbleIndex);

// The spare copies that a marble below the top level needs to evolve.
int MarblePiecesNeeded(int level, int grade);

}  // namespace mirelo
