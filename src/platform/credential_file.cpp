/*
 * Loads an id and a secret from a small text file, makes that file from random hex when it is
 * missing, and copies such a file elsewhere. Both ways of creating one go through WriteOnce, which
 * fills a draft and links it into place. Loading reads the file back even after making it, so a
 * game that lost the race picks up the winner's credential instead of its own.
 */
#include "platform/credential_file.h"

#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "server/secrets.h"

namespace mirelo {
namespace {

constexpr size_t kIdBytes = 16;
constexpr size_t kSecretBytes = 32;

bool IsHex(const std::string& text, size_t bytes) {
    return text.size() == 2 * bytes && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// A new name is durable only once its directory is synced too. Failure is ignored: the file itself
// is already complete.
void SyncDirectory(const std::filesystem::path& directory) {
    const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

// The file appears whole or not at all, and if two games race for it, both end up with the first one's.
void WriteOnce(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::create_directories(file.parent_path());
    // The draft lies beside the file because a hard link cannot cross file systems.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());  // Owner-only from the first moment.
    const bool made = descriptor >= 0 && write(descriptor, content.data(), content.size()) == std::ssize(content) &&
                      fsync(descriptor) == 0 && (link(draft.c_str(), file.c_str()) == 0 || errno == EEXIST);
    // Closing and unlinking below may overwrite errno.
    const int error = errno;
    if (descriptor >= 0) {
        close(descriptor);
        unlink(draft.c_str());
    }
    if (!made) throw std::system_error(error, std::generic_category(), fmt::format("cannot write {}", file.string()));
    SyncDirectory(file.parent_path());
}

}  // namespace

Credential LoadOrCreateCredential(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file))
        WriteOnce(file, fmt::format("{}\n{}\n", RandomHex(kIdBytes), RandomHex(kSecretBytes)));
    Credential credential;
    std::istringstream(ReadFile(file)) >> credential.id >> credential.secret;
    if (!IsHex(credential.id, kIdBytes) || !IsHex(credential.secret, kSecretBytes)) {
        throw std::runtime_error(
            fmt::format("{} is damaged; restore it, or remove it to become someone new", file.string()));
    }
    return credential;
}

void CopyCredential(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!std::filesystem::exists(to)) WriteOnce(to, ReadFile(from));
}

}  // namespace mirelo
