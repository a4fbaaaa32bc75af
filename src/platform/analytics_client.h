// The analytics client. It knows who is playing, and sends nothing anywhere.
#pragma once

#include <string>

#include <sigc++/sigc++.h>

#include "engine/base/service.h"
#include "platform/mailbox.h"

namespace mirelo {

class AnalyticsClient : public Service<AnalyticsClient> {
public:
    explicit AnalyticsClient(Mailbox& mailbox) : mailbox(mailbox) {}

    // Needing no outside service, it is always available.
    void CheckDependencies(sigc::slot<void(bool available)> done) {
        mailbox.Post([done] { done(true); });
    }

    void Start(const std::string& id) { userId = id; }
    const std::string& UserId() const { return userId; }

private:
    Mailbox& mailbox;
    std::string userId;
};

}  // namespace mirelo
