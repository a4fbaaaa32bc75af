// Where a seal stands, and which items its next step takes.
#pragma once

#include <vector>

#include "data/growth_rows.h"
#include "player/records.h"

namespace mirelo::seals {

inline constexpr int kTypeCount = 3;

// The row of SealTable on which the seal of that type stands; the type's first without a record.
int CurrentRow(const std::vector<Seal>& owned, int type);
bool IsComplete(const SealTableData& row);

// For each item that the row asks for, the uid of the first that is neither equipped nor locked, or 0.
std::vector<int> PickMaterials(const SealTableData& row, const std::vector<Item>& inventory);
bool HasMaterials(const SealTableData& row, const std::vector<Item>& inventory);

}  // namespace mirelo::seals
