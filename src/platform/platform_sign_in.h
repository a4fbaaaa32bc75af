// The player's platform account: a named credential outside any profile, so that two profiles can be two devices of one
// account.
#pragma once

#include <filesystem>
#include <optional>

#include <sigc++/sigc++.h>

#include "engine/base/service.h"
#include "platform/mailbox.h"
#include "server/protocol.h"

namespace mirelo {

// 1 to 64 bytes, no slash and no leading dot: a name that stays a file in its directory.
bool IsAccountName(const std::string& name);

class PlatformSignIn : public Service<PlatformSignIn> {
public:
    // Throws if the name is not fit for a file.
    PlatformSignIn(Mailbox& mailbox, const std::filesystem::path& directory, const std::string& accountName);

    // Answers with what the backend's platform login and link take, or with nothing if the sign-in failed.
    void Authenticate(sigc::slot<void(const std::optional<Credential>&)> done);

    // For tests: while it is off, every sign-in fails.
    void SetAvailable(bool value) { available = value; }

private:
    Mailbox& mailbox;
    std::filesystem::path file;
    bool available = true;
};

}  // namespace mirelo
