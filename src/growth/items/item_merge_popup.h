// Merges items: one grade at a time, or everything up to a chosen grade.
#pragma once

#include "growth/items/item_merge.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

class AwakeningMaterialList;
class ItemSlot;
class MergeSlot;

class ItemMergePopup : public SimplePopupDisableOnly {
public:
    // Index 0 is grade 1 and index 5 is grade 6.
    std::array<MergeSlot*, kMaxMergeGrade> MergeSlotList{};
    // Active from the first merge of a run until EndMergeAll, and read as the sign that a run has
    // merged something.
    Node* MergeAllPopup = nullptr;
    ItemSlot* resultItemSlot = nullptr;
    AwakeningMaterialList* GetMaterialList = nullptr;
    Label* Label_MergeGrade = nullptr;

    void Init();
    void SetMergeData();
    // Refills the rows without setting their ParentPopup, which SetMergeData does once on opening.
    void UpdateMergeData();
    void SetMergeAllSettingData();
    void SetMergeGradeDown() { ChangeMaxGrade(-1); }
    void SetMergeGradeUp() { ChangeMaxGrade(1); }
    void ButtonMergeAll();
    void ShowMergeAllResult(const MergeResult& result);

    void Build() override;
    void OnDisable() override;

private:
    void ChangeMaxGrade(int step);
    Sequence MergeAll();
    void EndMergeAll();

    // Lets ButtonMergeAll tell whether a run is still going.
    SequenceHandle mergingAll;
};

}  // namespace mirelo
