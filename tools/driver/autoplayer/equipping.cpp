/*
 * Chooses what to equip and then makes the slots match it. BestSet fills the open slots in the
 * order of the owned list without asking for worth, then improves that set by swaps; it reads and
 * scores but presses nothing. EquipSet carries out the result, removing what is not wanted before
 * adding, so that slots are free for the newcomers.
 */
#include "driver/autoplayer/equipping.h"

#include "driver/autoplayer/worth.h"

namespace mirelo::autoplay {
namespace {

bool Holds(const std::vector<int>& set, int index) {
    return std::ranges::find(set, index) != set.end();
}

}  // namespace

std::vector<int> BestSet(const EquipSlots& slots, const std::vector<int>& owned, const SetWorth& worth) {
    std::vector<int> set = slots.Equipped();
    const int open = slots.OpenCount();
    for (const int index : owned) {
        if (std::ssize(set) < open && !Holds(set, index)) set.push_back(index);
    }
    double best = worth(set);
    for (int& slot : set) {
        for (const int index : owned) {
            // Skipping what the set already holds keeps duplicates out, including the thing that
            // this very slot took a moment ago.
            if (Holds(set, index)) continue;
            const int before = std::exchange(slot, index);
            if (const double tried = worth(set); tried > best + kNoticeableGain) {
                best = tried;
            } else {
                slot = before;
            }
        }
    }
    return set;
}

void EquipSet(Hands& hands, const EquipSlots& slots, const std::vector<int>& wanted,
              const std::function<void(int index)>& openPopup) {
    // The loop runs over a copy, because the presses inside it change what is equipped.
    for (const int index : std::vector(slots.Equipped())) {
        if (Holds(wanted, index)) continue;
        openPopup(index);
        hands.Press("Button_UnEquip");
    }
    for (const int index : wanted) {
        if (slots.Holds(index)) continue;
        openPopup(index);
        hands.Press("Button_Equip");
    }
}

}  // namespace mirelo::autoplay
