/*
 * Finds a seal's current table row and matches the items that the row asks for against the
 * inventory.
 */
#include "player/seal_rules.h"

#include "data/game_rule.h"

namespace mirelo::seals {

int CurrentRow(const std::vector<Seal>& owned, int type) {
    constexpr int kFirstRow = 1701000, kRowsPerType = 1000;
    const auto found = std::ranges::find(owned, type, &Seal::Type);
    // Without a record, type 2 stands on 1701000 + 1000 * 2 = 1703000.
    return found == owned.end() ? kFirstRow + kRowsPerType * type : found->Index;
}

bool IsComplete(const SealTableData& row) {
    return row.grade == GameRule::SealMaxGrade && row.progress == GameRule::SealMaxProgress;
}

std::vector<int> PickMaterials(const SealTableData& row, const std::vector<Item>& inventory) {
    std::vector<int> uids;
    for (const int needed : row.materialindex) {
        const auto found = std::ranges::find_if(
            inventory, [needed](const Item& item) { return item.Index == needed && !item.IsUse && !item.IsLocked; });
        // A missing item still gets its slot, as 0, so the result lines up with materialindex and
        // HasMaterials can count the zeros.
        uids.push_back(found == inventory.end() ? 0 : found->Uid);
    }
    return uids;
}

bool HasMaterials(const SealTableData& row, const std::vector<Item>& inventory) {
    return std::ranges::count(PickMaterials(row, inventory), 0) == 0;
}

}  // namespace mirelo::seals
