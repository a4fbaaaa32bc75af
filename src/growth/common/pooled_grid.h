// A grid whose rows come from a pool.
#pragma once

#include <vector>

#include "core/pool.h"

namespace mirelo {

// Leaves exactly `count` rows under the grid and gives them in order, each to be filled anew.
template <class Slot>
std::vector<Slot*> FitRows(Node& grid, Pool& pool, size_t count) {
    const int wanted = static_cast<int>(count);
    while (grid.ChildCount() > wanted) pool.ReturnObject(grid.Child(0));
    while (grid.ChildCount() < wanted) pool.GetObject(grid);
    std::vector<Slot*> rows;
    for (Node* child : grid.Children()) rows.push_back(child->Get<Slot>());
    return rows;
}

// One row for each entry of `keys`, filled by its Init.
template <class Slot>
void FillGrid(Node& grid, Pool& pool, const std::vector<int>& keys) {
    const std::vector<Slot*> rows = FitRows<Slot>(grid, pool, keys.size());
    for (size_t i = 0; i < keys.size(); ++i) rows[i]->Init(keys[i]);
}

}  // namespace mirelo
