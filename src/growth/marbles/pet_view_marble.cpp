/*
 * Lists the player's marbles in a pooled grid, along with the equip guide and the coin balance.
 * Init redraws all of it from the user data and runs each time the tab is enabled, so the view
 * keeps no copy of its own that could grow old. The hint for an empty list shows only while the
 * inventory has no marbles.
 */
#include "growth/marbles/pet_view_marble.h"

#include "core/pooling_manager.h"
#include "data/data_table_manager.h"
#include "growth/common/equip_slots.h"
#include "growth/common/growth_widgets.h"
#include "growth/common/pooled_grid.h"
#include "growth/slots/marble_inventory_slot.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {

void PetView_Marble::Build() {
    constexpr int kColumns = 4;
    Column(Row(SlotGuideLines(FIELD(Label_Count), FIELD(Label_EquipGuide)),
               kit::Amount(ResType::BlueCoin, FIELD(Label_BlueCoin)))
               .Height(kit::kButtonHeight),
           kit::List(Grid(kColumns).Bind(FIELD(MarbleInventory)))
               .Add(EmptyListHint("Menu_marble", "marble_empty").Bind(FIELD(Label_Empty)))
               .Grow())
        .Into(node());
}

void PetView_Marble::Init() {
    SetMarbleInventoryData();
    kMarbleSlots.ShowGuide(*Label_Count, *Label_EquipGuide);
    const UserDataManager& user = UserDataManager::Instance();
    Label_BlueCoin->SetText(Format("{0}", user.BlueCoin()));
    Label_Empty->node().SetActive(user.MarbleInventory().empty());
}

void PetView_Marble::SetMarbleInventoryData() {
    std::vector<int> marbles;
    for (const Marble& marble : UserDataManager::Instance().MarbleInventory()) marbles.push_back(marble.Index);
    // Pairs compare their first part first, and false sorts before true. An equipped marble with
    // sort order 30 gives (false, 30) and so comes before an unequipped one with (true, 10).
    // Marbles with equal keys keep their inventory order.
    std::ranges::stable_sort(marbles, {}, [](int index) {
        return std::pair(!kMarbleSlots.Holds(index), DataTableManager::Instance().MarbleTableDic[index].sortorder);
    });
    FillGrid<MarbleInventorySlot>(*MarbleInventory, *PoolingManager::Instance().Pool_MarbleInventorySlot, marbles);
}

}  // namespace mirelo
