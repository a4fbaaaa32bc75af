/*
 * Takes an exclusive flock on the profile directory itself, without waiting for it, and holds it
 * through an open descriptor until the destructor closes that.
 */
#include "platform/profile_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace mirelo {

namespace fs = std::filesystem;

ProfileLock::ProfileLock(const fs::path& directory) {
    // create_directories is true only when it made something, so an existing directory keeps its
    // permissions.
    if (fs::create_directories(directory)) fs::permissions(directory, fs::perms::owner_all);
    descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error(fmt::format("cannot open the profile {}", directory.string()));
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        throw std::runtime_error(fmt::format("another game is already running on the profile {}", directory.string()));
    }
}

ProfileLock::~ProfileLock() {
    close(descriptor);
}

}  // namespace mirelo
