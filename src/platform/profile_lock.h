// Keeps a second game out of a directory, which it makes, for its owner only, if need be. The system releases the lock
// when the process ends, however it ends.
#pragma once

#include <filesystem>

namespace mirelo {

class ProfileLock {
public:
    // Throws if another game holds it.
    explicit ProfileLock(const std::filesystem::path& directory);
    ProfileLock(const ProfileLock&) = delete;
    ~ProfileLock();

private:
    int descriptor;
};

}  // namespace mirelo
