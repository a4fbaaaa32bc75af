/*
 * Shows the inventory as a grid of pooled slots, sorted anew at each refresh. Enabling the tab
 * runs Init, which fills the grid and then has the item and merge badges checked again.
 * SetInventoryData can also be called alone, to refresh the rows without the badge checks.
 */
#include "growth/items/character_view_item.h"

#include "core/pooling_manager.h"
#include "data/data_table_manager.h"
#include "growth/common/growth_widgets.h"
#include "growth/common/pooled_grid.h"
#include "growth/slots/item_slot.h"
#include "player/noti_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/badge_dot.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

constexpr int kColumns = 5;

std::vector<int> UidsInGridOrder(const std::vector<Item>& items, const TableDictionary<ItemTableData>& table) {
    // Sorting pointers leaves the inventory itself in its own order, and avoids copying items with
    // their option lists.
    std::vector<const Item*> sorted;
    for (const Item& item : items) sorted.push_back(&item);
    std::ranges::stable_sort(sorted, {}, [&](const Item* item) {
        const ItemTableData& row = table[item->Index];
        // Smaller tuples come first: false sorts before true, so equipped items lead, and the
        // negated grade puts high grades ahead. An unequipped grade 5 gives (true, -5, part) and
        // follows an equipped grade 2 with (false, -2, part). Items equal in all three keep their
        // inventory order.
        return std::tuple(!item->IsUse, -row.grade, row.part);
    });
    std::vector<int> uids;
    for (const Item* item : sorted) uids.push_back(item->Uid);
    return uids;
}

}  // namespace

void CharacterView_Item::Build() {
    Column(kit::Entry(kit::Line().Bind(FIELD(Label_Count)).Margin(Insets{kit::kGap, 0, 0, 0}),
                      kit::ConfirmButton("character_itemmerge")
                          .OnPress(ACTION(ButtonItemMerge))
                          .Add(kit::BadgeDot(Badge::CharacterNoti_ItemMerge))),
           kit::List(Grid(kColumns).Bind(FIELD(ItemInventoryTr)))
               .Add(EmptyListHint("Chest_normal_closed", "character_itemempty").Bind(FIELD(Label_Empty)))
               .Grow())
        .Into(node());
}

void CharacterView_Item::Init() {
    SetInventoryData();
    NotiManager::Instance().NotiCheck_CharacterNoti_Item();
    NotiManager::Instance().NotiCheck_CharacterNoti_ItemMerge();
}

void CharacterView_Item::SetInventoryData() {
    const std::vector<int> uids =
        UidsInGridOrder(UserDataManager::Instance().ItemInventory(), DataTableManager::Instance().ItemTableDic);
    // Rows are reused between refreshes, so ItemSlot::Init has to overwrite whatever the last item
    // left in them.
    FillGrid<ItemSlot>(*ItemInventoryTr, *PoolingManager::Instance().Pool_ItemSlot, uids);
    Label_Empty->SetActive(uids.empty());
    Label_Count->SetKey("character_itemcount", static_cast<int>(uids.size()), GameRule::ItemMaxInventoryCount);
}

void CharacterView_Item::ButtonItemMerge() {
    PopupManager::Instance().Show_ItemMergePopup();
}

}  // namespace mirelo
