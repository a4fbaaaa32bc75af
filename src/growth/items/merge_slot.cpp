/*
 * Fills, shows and merges the materials of one grade. Init sets the grade and empties the cells,
 * SetMaterial picks uids into MaterialItem, and SetMerge hands that list to MergeItems.
 * ShowMaterials redraws the cells from MaterialItem and must follow each change of the list,
 * because it also decides which of the two stacked buttons can be seen. Init has to run before the
 * other two, since they work on mergeGrade.
 */
#include "growth/items/merge_slot.h"

#include "core/color_manager.h"
#include "growth/common/awakening_material_list.h"
#include "growth/common/toasts.h"
#include "growth/items/item_merge_popup.h"
#include "growth/slots/item_slot.h"
#include "meta/goals/daily_mission_manager.h"
#include "meta/rewards/chest_reward_popup.h"
#include "player/noti_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/main_scene.h"

namespace mirelo {

void MergeSlot::Build() {
    Widget head = Row(kit::Heading().Bind(FIELD(Label_Name)).TextAlign(0).Grow(),
                      kit::Line().Bind(FIELD(Label_MergeProbability)));
    Widget cells = Row(Repeat(kMergeMaterialCount, [this](int i) {
        return Stack(kit::EmptyCell("Kit_plus"), Embed(FIELD(MaterialSlot[i]))).Size(kit::kSmallCell);
    }));
    Widget buttons =
        Stack(kit::PlainButton("itemmerge_setmaterial").Bind(FIELD(Button_SetMaterial)).OnPress(ACTION(SetMaterial)),
              kit::ConfirmButton("character_itemmerge").Bind(FIELD(Button_SetMerge)).OnPress(ACTION(SetMerge, false)),
              kit::RedDot(FIELD(Noti)));
    kit::Card(Column(std::move(head), Row(std::move(cells), Spacer(), buttons.AlignY(0.5f))).Gap(kit::kSmallGap))
        .Into(node());
}

void MergeSlot::Init(int grade) {
    mergeGrade = grade;
    Label_Name->SetKey("itemmerge_name", ColorManager::SetGradeText(grade));
    Label_Name->color = ColorManager::SetGradeColor(grade);
    const int failures = UserDataManager::Instance().ItemMergeStatus().at(grade);
    // Earlier failures at this grade feed into the chance, and the label turns to the gain colour
    // once there is at least one. The at() call needs an entry for the grade and throws without
    // one.
    Label_MergeProbability->SetKey("itemmerge_probability", MergeChance(grade, failures));
    Label_MergeProbability->color = failures > 0 ? kit::kGain : kit::kText;
    // The dot is lit when a full set could be picked now. This pick is only counted and then
    // dropped, so the cells stay empty until SetMaterial runs.
    Noti->SetActive(PickMergeMaterials(grade).size() == kMergeMaterialCount);
    MaterialItem.clear();
    ShowMaterials();
}

void MergeSlot::SetMaterial() {
    MaterialItem = PickMergeMaterials(mergeGrade);
    ShowMaterials();
}

void MergeSlot::ShowMaterials() {
    for (size_t i = 0; i < MaterialSlot.size(); ++i) {
        ItemSlot& cell = *MaterialSlot[i];
        cell.node().SetActive(i < MaterialItem.size());
        // With two uids in the list, cells 0 and 1 are filled and cells 2 and 3 are hidden and
        // left with their old contents.
        if (i >= MaterialItem.size()) continue;
        cell.Init(MaterialItem[i]);
        cell.Noti->SetActive(false);
        cell.ScaleAnimation->Restart();
    }
    Button_SetMaterial->node().SetActive(!IsFull());
    Button_SetMerge->node().SetActive(IsFull());
}

void MergeSlot::SetMerge(bool isMergeAll) {
    const std::optional<MergeResult> result = MergeItems(mergeGrade, MaterialItem);
    // No result means the picked items no longer fit. Starting over through Init drops the stale
    // uids and counts the materials again.
    if (!result) {
        ToastRefusal("message_mergematerialchanged");
        return Init(mergeGrade);
    }
    // This counts a failed merge too, because a result only says that the merge took place;
    // isSuccess tells how it ended.
    DailyMissionManager::Instance().CheckDailyMissionUp(kMissionItemMerge);
    if (isMergeAll) return ParentPopup->ShowMergeAllResult(*result);
    ChestRewardPopup::ShowItem(result->uid, result->isSuccess ? "itemmerge_mergesuccess" : "itemmerge_mergefail")
        .GetMaterialList->Init(result->awakeningMaterials);
    MainScene::Instance().UpdateCharacterPopupViewData();
    ParentPopup->UpdateMergeData();
    NotiManager::Instance().NotiCheck_PetNoti_Spirit();
}

}  // namespace mirelo
