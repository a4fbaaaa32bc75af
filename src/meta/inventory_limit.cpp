/*
 * Refuses with a toast only past the limit: exactly ItemMaxInventoryCount items still pass, one
 * more does not.
 */
#include "meta/inventory_limit.h"

#include "growth/common/toasts.h"
#include "player/user_data_manager.h"

namespace mirelo {

bool RefusesMoreItems() {
    if (std::ssize(UserDataManager::Instance().ItemInventory()) <= GameRule::ItemMaxInventoryCount) return false;
    ToastRefusal("message_notenoughinventory");
    return true;
}

}  // namespace mirelo
