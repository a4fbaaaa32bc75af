/*
 * Fills a marble row for the tab or for the book. Init compares the spare copies with what the
 * next evolution needs, and BookInit shows the name and the entry's state. A claimable book row
 * registers on press and is then filled again; otherwise a press opens the marble popup.
 */
#include "growth/slots/marble_inventory_slot.h"

#include "growth/slots/book_entries.h"
#include "growth/slots/marble_slot.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void MarbleInventorySlot::Build() {
    CardOf(Embed(FIELD(MarbleSlot))).Bind(FIELD(Button_MarbleInventorySlot)).Into(node());
}

void MarbleInventorySlot::OpenPopupOnPress(bool isBook) {
    SetRowPress(*Button_MarbleInventorySlot,
                [this, isBook] { PopupManager::Instance().Show_MarblePopup(index, isBook); });
}

void MarbleInventorySlot::Init(int marbleIndex) {
    index = marbleIndex;
    const Marble* owned = UserDataManager::Instance().FindMarble(index);
    // A marble that isn't owned is treated as a default record, so the code below needs no null
    // checks.
    const Marble marble = owned ? *owned : Marble{};
    if (marble.Level < GameRule::MarbleMaxLevel) {
        ShowCount(marble.Count, MarblePiecesNeeded(marble.Level, MarbleGrade(index)));
    } else {
        // There is no next cost at the top level, so 1 of 1 fills the gauge. The label must be
        // replaced afterwards, because ShowCount writes its own text.
        ShowCount(1, 1);
        Label_Count->SetLocalized(
            [marble] { return Format("{0}/{1}", marble.Count, Localize("marble_evolutionmax")); });
    }
    MarbleSlot->Init(index);
    OpenPopupOnPress(false);
}

void MarbleInventorySlot::BookInit(int marbleIndex) {
    index = marbleIndex;
    const Book entry = BookEntryOf(BookKind::Marble, index);
    ShowName(Format("Marble/marble_name_{0}", index));
    MarbleSlot->BookInit(index);
    // Registered levels below the marble's grade still show the silhouette.
    MarbleSlot->SetOwned(entry.Level >= MarbleGrade(index));
    MarbleSlot->Noti->SetActive(entry.IsClaimable);
    if (entry.IsClaimable) return SetRowPress(*Button_MarbleInventorySlot, [this] { RegisterBook(); });
    OpenPopupOnPress(true);
}

void MarbleInventorySlot::RegisterBook() {
    RegisterInBook(BookKind::Marble, index, [this] { BookInit(index); });
}

}  // namespace mirelo
