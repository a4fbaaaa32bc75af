/*
 * Fills an artifact row in one of two modes. Init shows copies against the merge cost, while
 * BookInit shows the name and the state of the book entry. A press opens the artifact popup,
 * except on a claimable book row, where it registers the entry and then runs BookInit again.
 */
#include "growth/slots/artifact_inventory_slot.h"

#include "data/data_table_manager.h"
#include "growth/slots/artifact_slot.h"
#include "growth/slots/book_entries.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void ArtifactInventorySlot::Build() {
    CardOf(Embed(FIELD(ArtifactSlot))).Bind(FIELD(Button_ArtifactInventorySlot)).Into(node());
}

void ArtifactInventorySlot::OpenPopupOnPress(bool isBook) {
    SetRowPress(*Button_ArtifactInventorySlot,
                [this, isBook] { PopupManager::Instance().Show_ArtifactPopup(index, isBook); });
}

void ArtifactInventorySlot::Init(int artifactIndex) {
    index = artifactIndex;
    const Artifact* owned = UserDataManager::Instance().FindArtifact(index);
    ShowCount(owned ? owned->Count : 0, DataTableManager::Instance().ArtifactTableDic[index].mergematerialcount);
    ArtifactSlot->Init(index);
    // This has to follow the cell's Init, which resets the look to normal.
    ArtifactSlot->SetOwned(owned != nullptr);
    OpenPopupOnPress(false);
}

void ArtifactInventorySlot::BookInit(int artifactIndex) {
    index = artifactIndex;
    const Book entry = BookEntryOf(BookKind::Artifact, index);
    ShowName("Artifact/" + DataTableManager::Instance().ArtifactTableDic[index].name);
    ArtifactSlot->Init(index);
    ArtifactSlot->SetOwned(entry.Level > 0);
    // The cell's Init marks an equipped artifact, and the book doesn't show that mark.
    ArtifactSlot->Image_Use->SetActive(false);
    ArtifactSlot->Noti->SetActive(entry.IsClaimable);
    // Claiming takes the place of the popup: the redraw after registering finds the entry no
    // longer claimable and installs the popup press.
    if (entry.IsClaimable) return SetRowPress(*Button_ArtifactInventorySlot, [this] { RegisterBook(); });
    OpenPopupOnPress(true);
}

void ArtifactInventorySlot::RegisterBook() {
    RegisterInBook(BookKind::Artifact, index, [this] { BookInit(index); });
}

}  // namespace mirelo
