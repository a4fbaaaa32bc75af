/*
 * Creates a wait at the first request for its length and reuses it afterwards.
 */
#include "core/wait_cache.h"

#include <unordered_map>

namespace mirelo {

const Wait& WaitCache::WaitSeconds(float seconds) {
    static std::unordered_map<float, Wait> waits;
    const auto [entry, isNew] = waits.try_emplace(seconds);
    if (isNew) entry->second = WaitGameSeconds(seconds);
    // Later insertions do not move map entries, so this reference stays valid.
    return entry->second;
}

}  // namespace mirelo
