/*
 * Wraps libsodium's random bytes, hash and comparison, with results in lower-case hexadecimal.
 */
#include "server/secrets.h"

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <sodium.h>

namespace mirelo {
namespace {

// The static is set on the first call, even with several threads, and its result is kept: after a
// failure every later call throws too.
void RequireSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("cannot start libsodium");
}

std::string Hex(std::span<const unsigned char> bytes) {
    // Padding to two digits keeps the length fixed: the byte 0x0A gives "0a", not "a".
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string RandomHex(size_t bytes) {
    RequireSodium();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return Hex(random);
}

std::string Digest(std::string_view text) {
    RequireSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash;
    // No key is given, so equal texts have equal digests and a stored one can be looked up.
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    return Hex(hash);
}

bool EqualInConstantTime(std::string_view a, std::string_view b) {
    // The sizes go first, as sodium_memcmp reads a.size() bytes from both. Only the contents are
    // compared in constant time; a difference in length shows at once.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace mirelo
