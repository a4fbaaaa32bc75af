/*
 * Turns a failed lookup by key into a readable DataError.
 */
#include "data/table.h"

#include <fmt/format.h>

namespace mirelo {

void ThrowMissingRow(const std::string& table, int index) {
    throw DataError(fmt::format("{} has no row with index {}", table, index));
}

}  // namespace mirelo
