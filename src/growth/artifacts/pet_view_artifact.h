// The artifact tab: a row for every artifact there is, and the merging of spare copies into the next one.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class ArtifactInventorySlot;
class ArtifactSlot;

class PetView_Artifact : public Component {
public:
    std::vector<ArtifactInventorySlot*> _ArtifactInventorySlot;
    Label *Label_Count = nullptr, *Label_EquipGuide = nullptr;
    Node* ArtifactMergeAllPopup = nullptr;
    ArtifactSlot* resultArtifactSlot = nullptr;

    void Init();
    void ButtonArtifactMergeAll();

    void Build() override;
    void OnEnable() override { Init(); }
    void OnDisable() override;

private:
    void SetArtifactInventoryData();
    Sequence MergeAll();
    void MergeOnce(int index, int copies);
    void EndMerging();

    SequenceHandle merging;
};

}  // namespace mirelo
