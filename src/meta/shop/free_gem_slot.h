// The daily free gems: one claim for each advertisement, or all of them at once when advertisements are removed.
#pragma once

#include "engine/scene/node.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class FreeGemSlot : public Component {
public:
    Label *Label_Name = nullptr, *Label_Count = nullptr;
    Node *Cost = nullptr, *ClaimAll = nullptr, *NoCount = nullptr;

    void Init();
    void ButtonShowAds();

    void Build() override;

private:
    Sequence ClaimAfterAds();
    void ClaimSuccess();
    void ClaimAllSucess();
    void Pay(int claims);

    SequenceHandle adsSequence;
};

}  // namespace mirelo
