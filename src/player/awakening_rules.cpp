/*
 * Looks up the stat and value that a row holds for an awakening line, and adds up the stones a
 * reset returns.
 */
#include "player/awakening_rules.h"

#include "data/growth_rows.h"
#include "engine/base/saturate.h"

namespace mirelo {

std::optional<std::pair<Stat, float>> AwakeningEffect(const CharacterAwakeningTableData& row, int line) {
    switch (line) {
        case 6001001: return {{row.type_6001001, row.value_6001001}};
        case 6001002: return {{row.type_6001002, row.value_6001002}};
        case 6001003: return {{row.type_6001003, row.value_6001003}};
        case 6001004: return {{row.type_6001004, row.value_6001004}};
        case 6001005: return {{row.type_6001005, row.value_6001005}};
        default: return std::nullopt;
    }
}

int AwakeningRefund(const std::vector<Awakening>& lines, int failCount) {
    // Starts from the failures: 4 of them, with lines at levels 3 and 2, give 4 + 3 + 2 = 9.
    int stones = failCount;
    for (const Awakening& line : lines) stones = SaturatingAdd(stones, line.Level);
    return stones;
}

}  // namespace mirelo
