// The cell of an artifact, with its upgrade and evolution levels.
#pragma once

#include "growth/slots/collectible_cell.h"

namespace mirelo {

class ArtifactSlot : public CollectibleCell {
public:
    Label *Label_UpgradeLevel = nullptr, *Label_EvolutionLevel = nullptr;
    kit::ShineEffect* ShiningEffect = nullptr;

    void Init(int artifactIndex);
    // Leaves only the picture until the next Init: no equipped mark, no levels.
    void HideMarks();

    void Build() override;
};

}  // namespace mirelo
