/*
 * Builds a mailto link with the version and the user id in the subject and the user id in the
 * body, both percent-encoded so that a space or an & in them cannot break the link.
 */
#include "meta/options/support_mail.h"

#include <fmt/format.h>

#include "core/links.h"

namespace mirelo {
namespace {

std::string Escaped(std::string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789*-._";
    std::string escaped;
    for (const char byte : text) {
        const bool isPlain = kPlain.find(byte) != kPlain.npos;
        // A space becomes %20 and a colon %3A. The cast keeps bytes above 127 from turning
        // negative, so each gives two digits, such as %E9.
        escaped += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return escaped;
}

}  // namespace

std::string SupportMailLink(std::string_view version, std::string_view userId) {
    const std::string report = fmt::format("Report Ver: {} UserId: {} OS: aOS", version, userId);
    return fmt::format("mailto:{}?subject=Mirelo{}&body={}", kSupportAddress, Escaped(report),
                       Escaped(fmt::format("UserId: {}", userId)));
}

}  // namespace mirelo
