// The marble tab: the marbles that the player owns, the equipped ones first.
#pragma once

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class PetView_Marble : public Component {
public:
    Node* MarbleInventory = nullptr;
    Label *Label_Count = nullptr, *Label_EquipGuide = nullptr, *Label_BlueCoin = nullptr, *Label_Empty = nullptr;

    void Init();

    void Build() override;
    void OnEnable() override { Init(); }

private:
    void SetMarbleInventoryData();
};

}  // namespace mirelo
