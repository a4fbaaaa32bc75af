// The row of one grade in the merge popup: four material cells, and the button that fills and then merges them.
#pragma once

#include "engine/scene/component.h"
#include "growth/items/item_merge.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class ItemMergePopup;
class ItemSlot;

class MergeSlot : public Component {
public:
    int mergeGrade = 1;
    ItemMergePopup* ParentPopup = nullptr;
    Label *Label_Name = nullptr, *Label_MergeProbability = nullptr;
    std::array<ItemSlot*, kMergeMaterialCount> MaterialSlot{};
    Button *Button_SetMaterial = nullptr, *Button_SetMerge = nullptr;
    Node* Noti = nullptr;
    std::vector<int> MaterialItem;  // uids

    void Init(int grade);
    void SetMaterial();
    void SetMerge(bool isMergeAll);
    bool IsFull() const { return MaterialItem.size() == kMergeMaterialCount; }

    void Build() override;

private:
    void ShowMaterials();
};

}  // namespace mirelo
