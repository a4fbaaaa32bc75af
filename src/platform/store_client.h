// Purchases of priced products. No store stands behind it: the game's own purchase sheet asks the player, as a store
// would, and no money is charged. Answers come at the start of the next frame.
#pragma once

#include <optional>

#include <sigc++/sigc++.h>

#include "engine/base/service.h"
#include "platform/mailbox.h"

namespace mirelo {

class StoreClient : public Service<StoreClient> {
public:
    using OnBought = sigc::slot<void()>;

    explicit StoreClient(Mailbox& mailbox) : mailbox(mailbox) {}

    // Asks to buy a product. `bought` runs once if the player confirms, and never if the player cancels. While one
    // purchase is being asked about, another is turned down, and so is any when nothing can ask.
    void Purchase(int productIndex, OnBought bought);
    bool IsAsking() const { return asking.has_value(); }

    // The sheet's side: it opens on this signal and reports, however it ends, whether the player confirmed.
    sigc::signal<void(int productIndex)> sheetRequested;
    void SheetClosed(bool confirmed);

private:
    Mailbox& mailbox;
    std::optional<OnBought> asking;
};

}  // namespace mirelo
