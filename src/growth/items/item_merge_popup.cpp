/*
 * Shows a row for each grade that can be merged, and below them a control that merges everything
 * up to a chosen grade. That run is a sequence: it works through the rows from the lowest grade,
 * under an overlay that shows progress, and refreshes the other views once at the end. Whether the
 * overlay is active doubles as the record that something was merged, which both the closing toast
 * and OnDisable rely on.
 */
#include "growth/items/item_merge_popup.h"

#include "core/color_manager.h"
#include "core/sound_manager.h"
#include "core/wait_cache.h"
#include "growth/common/awakening_material_list.h"
#include "growth/common/toasts.h"
#include "growth/items/merge_slot.h"
#include "growth/slots/item_slot.h"
#include "player/noti_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

constexpr float kMergeSeconds = 0.15f;

// Clamps the stored choice to 1 to 6, so it can safely bound the loop over the rows in MergeAll.
int MaxGrade() {
    return std::clamp(UserDataManager::Instance().ItemMergeAllMaxGrade(), 1, kMaxMergeGrade);
}

}  // namespace

void ItemMergePopup::Build() {
    // On a tall screen the grades take the room between them.
    constexpr float kWholeRoom = 100, kRowGrowth = 0.5f;
    Widget rows =
        Column(Repeat(kMaxMergeGrade, [this](int i) { return Embed(FIELD(MergeSlotList[i])).Fill(kRowGrowth); }))
            .Justify(0)
            .Fill(kWholeRoom);
    Widget mergeAll = Row(kit::IconButton("Kit_left").OnPress(ACTION(SetMergeGradeDown)),
                          kit::Heading().Bind(FIELD(Label_MergeGrade)).Grow(),
                          kit::IconButton("Kit_right").OnPress(ACTION(SetMergeGradeUp)),
                          kit::MainButton("itemmerge_mergeall").OnPress(ACTION(ButtonMergeAll)));
    kit::Sheet(node(), "itemmerge_header",
               Column(kit::Note("itemmerge_description"), kit::List(std::move(rows)).Grow(), std::move(mergeAll)));

    Widget result = Stack(kit::Rays(2 * kit::kHugeIcon), Embed(FIELD(resultItemSlot)).Size(kit::kHugeIcon));
    Widget progress = Column(kit::Title("itemmerge_merging"), result.Height(2 * kit::kLargeCell),
                             Stack(Embed(FIELD(GetMaterialList))).Height(kit::kMediumIcon));
    // Goes into the node after the sheet and starts hidden; MergeAll activates it at the first
    // merge.
    Stack(kit::Scrim(),
          kit::Outlined(kit::kPanel).Pad(kit::kLargeGap).Margin(kit::kMediumIcon).AlignY(0.5f).Add(std::move(progress)))
        .Bind(FIELD(MergeAllPopup))
        .Hidden()
        .Into(node());
}

void ItemMergePopup::Init() {
    SetMergeData();
    SetMergeAllSettingData();
}

void ItemMergePopup::SetMergeData() {
    UpdateMergeData();
    for (MergeSlot* row : MergeSlotList) row->ParentPopup = this;
}

void ItemMergePopup::UpdateMergeData() {
    // Row i stands for grade i + 1, and MergeAll counts on the same order.
    for (int i = 0; i < kMaxMergeGrade; ++i) MergeSlotList[i]->Init(i + 1);
}

void ItemMergePopup::SetMergeAllSettingData() {
    Label_MergeGrade->SetKey("itemmerge_mergemaxgrade", ColorManager::SetGradeText(MaxGrade()));
    Label_MergeGrade->color = ColorManager::SetGradeColor(MaxGrade());
}

void ItemMergePopup::ChangeMaxGrade(int step) {
    // Stops at both ends instead of wrapping: a step up from 6 stays at 6.
    UserDataManager::Instance().SetItemMergeAllMaxGrade(std::clamp(MaxGrade() + step, 1, kMaxMergeGrade));
    SetMergeAllSettingData();
}

void ItemMergePopup::ButtonMergeAll() {
    // A second press during a run is ignored, so two sequences never work on the same rows.
    if (mergingAll.IsRunning()) return;
    SoundManager::Instance().PlayFX("PopupOpen");
    mergingAll = StartSequence(MergeAll());
}

Sequence ItemMergePopup::MergeAll() {
    // Going upwards lets results feed later rows: if every merge succeeds, 16 items of grade 1
    // become 4 of grade 2 and then, with a maximum of 2, one of grade 3.
    for (int i = 0; i < MaxGrade(); ++i) {
        MergeSlot& row = *MergeSlotList[i];
        // The row is refilled after each merge, so a failed merge's item can serve again. A merge
        // takes four items and gives one, so the row runs out in the end.
        for (row.SetMaterial(); row.IsFull(); row.SetMaterial()) {
            MergeAllPopup->SetActive(true);
            row.SetMerge(true);
            co_await WaitCache::WaitSeconds(kMergeSeconds);
        }
    }
    MainScene::Instance().UpdateCharacterPopupViewData();
    UpdateMergeData();
    // Still hidden means that no row was ever full, and the press is answered with a refusal.
    if (MergeAllPopup->IsActive()) {
        co_await WaitCache::WaitSeconds(kMergeSeconds);
        ToastSuccess("message_mergeallcomplete");
    } else {
        ToastRefusal("message_mergeallfail");
    }
    EndMergeAll();
}

void ItemMergePopup::EndMergeAll() {
    MergeAllPopup->SetActive(false);
    NotiManager::Instance().NotiCheck_PetNoti_Spirit();
}

void ItemMergePopup::ShowMergeAllResult(const MergeResult& result) {
    resultItemSlot->Init(result.uid);
    // The next merge may consume it, so it does not open.
    resultItemSlot->Button_ItemSlot->RemoveAllListeners();
    resultItemSlot->ScaleAnimation->Restart();
    GetMaterialList->Init(result.awakeningMaterials);
}

void ItemMergePopup::OnDisable() {
    SimplePopupDisableOnly::OnDisable();
    // Closing in the middle of a run leaves the overlay active, and the steps at the end of
    // MergeAll are made up for here. Otherwise the overlay would still be there at the next
    // opening.
    if (!MergeAllPopup->IsActive()) return;
    MainScene::Instance().UpdateCharacterPopupViewData();
    EndMergeAll();
}

}  // namespace mirelo
