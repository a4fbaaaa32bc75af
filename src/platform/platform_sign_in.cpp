/*
 * Signs the player in with a key file named after the account, and posts the outcome to the
 * mailbox, so that the callback runs at a later delivery and not inside Authenticate.
 */
#include "platform/platform_sign_in.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/credential_file.h"

namespace mirelo {

bool IsAccountName(const std::string& name) {
    // Keeps the name a single visible file inside the directory: ".." is refused. Bytes are
    // compared unsigned, so those of UTF-8 letters do not pass for control characters.
    return !name.empty() && name.size() <= 64 && !name.starts_with('.') &&
           std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; });
}

PlatformSignIn::PlatformSignIn(Mailbox& mailbox, const std::filesystem::path& directory, const std::string& accountName)
    : mailbox(mailbox), file(directory / (accountName + ".key")) {
    if (!IsAccountName(accountName))
        throw std::invalid_argument("an account name has 1 to 64 bytes, no slash and no leading dot");
}

void PlatformSignIn::Authenticate(sigc::slot<void(const std::optional<Credential>&)> done) {
    std::optional<Credential> account;
    try {
        if (available) account = LoadOrCreateCredential(file);
    } catch (const std::exception& error) {
        spdlog::error("The platform sign-in failed: {}", error.what());
    }
    mailbox.Post([done, account] { done(account); });
}

}  // namespace mirelo
