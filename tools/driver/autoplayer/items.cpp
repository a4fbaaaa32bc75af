/*
 * Puts on better items one at a time. BestUnwornItem tries each swap on a copy of the hero's
 * appraisal, without a press, and WearBestItems then presses the winner's cell and asks again,
 * because each change alters what the next item is worth.
 */
#include "driver/autoplayer/habits.h"
#include "driver/autoplayer/tabs.h"
#include "driver/autoplayer/worth.h"
#include "growth/slots/item_slot.h"

namespace mirelo::autoplay {
namespace {

void AddEffects(Appraisal& hero, const Item& item, float sign) {
    const ItemTableData& row = Tables().ItemTableDic[item.Index];
    hero.Add(row.baseeffecttype, sign * row.baseeffectvalue);
    for (const int index : item.Option) {
        const OptionEffectTableData& option = Tables().OptionEffectTableDic[index];
        hero.Add(option.effecttype, sign * option.effectvalue);
    }
}

// The uid of the item that would add most, or 0.
int BestUnwornItem() {
    const Appraisal hero;
    // Starting above the present worth makes the result 0 when no item gains enough to notice.
    double bestWorth = hero.Worth() + kNoticeableGain;
    int best = 0;
    for (const Item& item : User().ItemInventory()) {
        if (item.IsUse) continue;
        Appraisal tried = hero;
        const int part = Tables().ItemTableDic[item.Index].part;
        // The item worn on the same part comes off first, or both would count. An empty part has
        // nothing to take off.
        if (const Item* worn = User().FindItem(User().ItemEquip().at(part))) AddEffects(tried, *worn, -1);
        AddEffects(tried, item, 1);
        if (const double worth = tried.Worth(); worth > bestWorth) bestWorth = worth, best = item.Uid;
    }
    return best;
}

}  // namespace

void WearBestItems(Hands& hands) {
    // At most one change for each equipment slot in a call; anything left waits for the next call.
    for (size_t changes = 0; changes < User().ItemEquip().size(); ++changes) {
        const int uid = BestUnwornItem();
        if (uid == 0) return;
        OpenHeroTab(hands, CharacterPopup::kItem);
        hands.PressIn(hands.RowWhere<ItemSlot>([uid](const ItemSlot& cell) { return cell.uid == uid; }));
        hands.Press("Button_Equip");
    }
}

}  // namespace mirelo::autoplay
