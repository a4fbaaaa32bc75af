/*
 * Fills an item cell for the inventory, for a list of materials or for the book. All three ways go
 * through ShowItem, which stores uid and index, hides the marks and drops the old press action;
 * each then adds its own marks and press. The press actions read uid and index when they run, so
 * they follow the latest fill.
 */
#include "growth/slots/item_slot.h"

#include "core/color_manager.h"
#include "core/resource_manager.h"
#include "data/data_table_manager.h"
#include "growth/slots/book_entries.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

// The table grade of the item worn on a part; 0 when there is none.
int EquippedGrade(int part) {
    const UserDataManager& user = UserDataManager::Instance();
    const Item* worn = user.FindItem(user.ItemEquip().at(part));
    return worn ? DataTableManager::Instance().ItemTableDic[worn->Index].grade : 0;
}

}  // namespace

void ItemSlot::Build() {
    Face()
        .With<Button>()
        .Bind(FIELD(Button_ItemSlot))
        .Add(kit::LockedMark().Bind(FIELD(Image_Lock)).Hidden(), kit::CheckMark().Bind(FIELD(Claimed)).Hidden())
        .Into(node());
}

void ItemSlot::ShowItem(int itemUid, int itemIndex, bool isEquipped) {
    uid = itemUid;
    index = itemIndex;
    const int grade = DataTableManager::Instance().ItemTableDic[index].grade;
    Show(ResourceManager::GetIcon(index), ColorManager::SetGradeColor(grade), grade, isEquipped);
    Image_Lock->SetActive(false);
    Claimed->SetActive(false);
    Button_ItemSlot->RemoveAllListeners();
}

void ItemSlot::OpenPopupOnPress(bool isBook) {
    SetRowPress(*Button_ItemSlot, [this, isBook] { PopupManager::Instance().Show_ItemPopup(uid, isBook, index); });
}

void ItemSlot::Init(int itemUid) {
    const Item* item = UserDataManager::Instance().FindItem(itemUid);
    // For an unknown uid the cell keeps its former content and press.
    if (!item) return;
    ShowItem(itemUid, item->Index, item->IsUse);
    OpenPopupOnPress(false);
    const ItemTableData& row = DataTableManager::Instance().ItemTableDic[index];
    // The dot marks an item that beats what is worn on its part: grade 3 over a worn 2 gets it, an
    // equal grade doesn't. An empty part counts as 0.
    Noti->SetActive(EquippedGrade(row.part) < row.grade);
    // A worn item hides its lock, even when it is locked.
    Image_Lock->SetActive(item->IsLocked && !item->IsUse);
}

void ItemSlot::MaterialInit(int itemUid, int itemIndex, bool isOwn) {
    const Item* item = UserDataManager::Instance().FindItem(itemUid);
    // The player's own record decides the picture if the uid is found; itemIndex is the fallback.
    ShowItem(itemUid, item ? item->Index : itemIndex, false);
    SetLook(isOwn ? Look::Normal : Look::Missing);
    Claimed->SetActive(isOwn);
    // Otherwise the cell has no press action, since ShowItem has removed the old one.
    if (isOwn) OpenPopupOnPress(false);
}

void ItemSlot::BookInit(int itemIndex, bool isPopup) {
    const Book entry = BookEntryOf(BookKind::Item, itemIndex);
    ShowItem(0, itemIndex, false);
    // In a popup the item appears in full even if it was never registered.
    SetOwned(entry.Level > 0 || isPopup);
    Noti->SetActive(entry.IsClaimable);
    if (entry.IsClaimable) return SetRowPress(*Button_ItemSlot, [this] { RegisterBook(); });
    OpenPopupOnPress(true);
}

void ItemSlot::RegisterBook() {
    RegisterInBook(BookKind::Item, index, [this] { BookInit(index, false); });
}

}  // namespace mirelo
