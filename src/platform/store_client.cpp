/*
 * Keeps the callback of the one open purchase until SheetClosed takes it, and posts it to the
 * mailbox only if confirmed.
 */
#include "platform/store_client.h"

#include <utility>

namespace mirelo {

void StoreClient::Purchase(int productIndex, OnBought bought) {
    if (asking || sheetRequested.empty()) return;
    asking = std::move(bought);
    sheetRequested(productIndex);
}

void StoreClient::SheetClosed(bool confirmed) {
    if (!asking) return;
    OnBought bought = *std::exchange(asking, std::nullopt);
    if (confirmed) mailbox.Post([bought] { bought(); });
}

}  // namespace mirelo
