/*
 * Shows a grid with one slot per artifact and merges spare copies into the next artifact. A press
 * starts MergeAll as a sequence that goes through the table, does the merges one by one under an
 * overlay and pauses after each. MergeOnce moves the items and shows the overlay, and EndMerging
 * refreshes what depends on them and hides it. OnDisable does that closing work if the tab goes
 * away first.
 */
#include "growth/artifacts/pet_view_artifact.h"

#include "battle/stage/game_manager.h"
#include "core/wait_cache.h"
#include "data/data_table_manager.h"
#include "growth/common/equip_slots.h"
#include "growth/common/growth_widgets.h"
#include "growth/common/toasts.h"
#include "growth/slots/artifact_inventory_slot.h"
#include "growth/slots/artifact_slot.h"
#include "player/noti_manager.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/badge_dot.h"
#include "shell/kit/kit.h"

namespace mirelo {

void PetView_Artifact::Build() {
    constexpr int kPerGrade = 4;
    const int count = DataTables::Shared().ArtifactTableDic.Count();
    _ArtifactInventorySlot.resize(count);
    auto rows =
        Repeat(count, [this](int i) { return Embed(FIELD(_ArtifactInventorySlot[i])).Named("ArtifactInventorySlot"); });
    Column(Row(SlotGuideLines(FIELD(Label_Count), FIELD(Label_EquipGuide)),
               kit::ConfirmButton("artifact_mergeall")
                   .OnPress(ACTION(ButtonArtifactMergeAll))
                   .Add(kit::BadgeDot(Badge::PetNoti_ArtifactMerge))),
           kit::List(Grid(kPerGrade, std::move(rows))).Grow())
        .Into(node());

    Widget result = Stack(kit::Rays(3 * kit::kHugeIcon), Embed(FIELD(resultArtifactSlot)).Size(kit::kHugeIcon));
    kit::Rounded(kit::kInk.WithAlpha(0.92f))
        .With<Blocker>()
        .Margin(-kit::kGap)
        .Bind(FIELD(ArtifactMergeAllPopup))
        .Add(Column(std::move(result), kit::Title("artifact_merging")).Gap(kit::kMediumIcon))
        .Hidden()
        .Into(node());
}

void PetView_Artifact::Init() {
    SetArtifactInventoryData();
    kArtifactSlots.ShowGuide(*Label_Count, *Label_EquipGuide);
}

void PetView_Artifact::SetArtifactInventoryData() {
    const auto rows = DataTableManager::Instance().ArtifactTable.dataArray;
    // Slots are filled by position in the table, so dataArray must not be longer than the
    // dictionary that Build counted.
    for (size_t i = 0; i < rows.size(); ++i) _ArtifactInventorySlot[i]->Init(rows[i].index);
}

void PetView_Artifact::ButtonArtifactMergeAll() {
    // A press during a running merge is ignored, so two sequences never spend the same copies.
    if (!merging.IsRunning()) merging = StartSequence(MergeAll());
}

Sequence PetView_Artifact::MergeAll() {
    const auto rows = DataTableManager::Instance().ArtifactTable.dataArray;
    bool merged = false;
    // The last row is left out because it has no next artifact to become. The table needs at least
    // one row, as size() - 1 would wrap round on an empty one.
    for (const ArtifactTableData& row : rows.first(rows.size() - 1)) {
        const Artifact* owned = UserDataManager::Instance().FindArtifact(row.index);
        // The number of merges is fixed when the row is reached. With 5 copies per merge, 12
        // copies give 2 merges and leave 2. Going upwards lets the results count at once: if the
        // next artifact had 3 copies, it now has 5 and merges too.
        for (int merges = owned ? owned->Count / row.mergematerialcount : 0; merges > 0; --merges) {
            MergeOnce(row.index, row.mergematerialcount);
            merged = true;
            co_await WaitCache::WaitSeconds(0.1f);
        }
    }
    // The overlay is first shown by MergeOnce, so without a merge there is nothing to hide and
    // EndMerging is not needed.
    if (!merged) co_return ToastRefusal("message_artifactmergefail");

    co_await WaitCache::WaitSeconds(0.15f);
    ToastSuccess("message_artifactmergecomplete");
    // The slots are refilled while the overlay is still up, and only then does EndMerging take it
    // away.
    Init();
    EndMerging();
}

void PetView_Artifact::MergeOnce(int index, int copies) {
    ArtifactMergeAllPopup->SetActive(true);
    RewardManager::Instance().ConsumeArtifact(index, copies);
    // Takes the next artifact to be index + 1, so artifact indexes have to be consecutive in
    // merging order.
    RewardManager::Instance().GetArtifact(index + 1, 1);
    resultArtifactSlot->Init(index + 1);
    resultArtifactSlot->HideMarks();
    resultArtifactSlot->ScaleAnimation->Restart();
}

// A first copy of an artifact brings its own effects, so the stats may have changed.
void PetView_Artifact::EndMerging() {
    GameManager::RefreshCharacterStats();
    NotiManager::Instance().NotiCheck_PetNoti_Artifact();
    NotiManager::Instance().NotiCheck_PetNoti_ArtifactMerge();
    ArtifactMergeAllPopup->SetActive(false);
}

void PetView_Artifact::OnDisable() {
    // A visible overlay means that merges were made but their closing work has not run, so the
    // overlay doubles as the flag for it.
    if (ArtifactMergeAllPopup->IsActive()) EndMerging();
}

}  // namespace mirelo
