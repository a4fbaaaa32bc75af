// A random id and secret, kept in a file that only its owner can read.
#pragma once

#include <filesystem>

#include "server/protocol.h"

namespace mirelo {

// Makes the file on first use. A damaged one throws and is never replaced: an account may depend on it.
Credential LoadOrCreateCredential(const std::filesystem::path& file);

// Unless `to` exists, makes it a copy of `from` as it stands, damaged or not, in the same way.
void CopyCredential(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace mirelo
