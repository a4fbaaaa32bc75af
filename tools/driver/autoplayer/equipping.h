// Filling a list of slots with the best that the player owns, for skills, abilities, artifacts and marbles alike.
#pragma once

#include <functional>
#include <vector>

#include "driver/autoplayer/hands.h"
#include "growth/common/equip_slots.h"

namespace mirelo::autoplay {

using SetWorth = std::function<double(const std::vector<int>& equipped)>;

// What is equipped, after filling the free slots and making every single swap that gains something.
std::vector<int> BestSet(const EquipSlots& slots, const std::vector<int>& owned, const SetWorth& worth);

// `openPopup` opens the popup of one thing, from wherever the player is.
void EquipSet(Hands& hands, const EquipSlots& slots, const std::vector<int>& wanted,
              const std::function<void(int index)>& openPopup);

template <class Record>
std::vector<int> IndicesOf(const std::vector<Record>& records) {
    std::vector<int> indices;
    for (const Record& record : records) indices.push_back(record.Index);
    return indices;
}

}  // namespace mirelo::autoplay
