/*
 * Creates a child node with a Pool for every name in MIRELO_POOLS and points the member of that
 * name at it.
 */
#include "core/pooling_manager.h"

namespace mirelo {

void PoolingManager::Build() {
#define MIRELO_MAKE_POOL(name) name = &node().AddChild(#name).Add<Pool>();
    MIRELO_POOLS(MIRELO_MAKE_POOL)
#undef MIRELO_MAKE_POOL
}

}  // namespace mirelo
