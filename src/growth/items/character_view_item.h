// The item tab of the character popup: everything that the hero carries, best first.
#pragma once

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class CharacterView_Item : public Component {
public:
    Node *ItemInventoryTr = nullptr, *Label_Empty = nullptr;
    Label* Label_Count = nullptr;

    void Init();
    void SetInventoryData();
    void ButtonItemMerge();

    void Build() override;
    void OnEnable() override { Init(); }
};

}  // namespace mirelo
