// Random secrets, and the digests under which they are stored.
#pragma once

#include <string>
#include <string_view>

namespace mirelo {

// Both give two hexadecimal digits a byte.
std::string RandomHex(size_t bytes);
// A fast hash is enough: it is given long random secrets, never passwords.
std::string Digest(std::string_view text);

bool EqualInConstantTime(std::string_view a, std::string_view b);

}  // namespace mirelo
