// The addresses that the game opens outside itself.
#pragma once

namespace mirelo {

inline constexpr const char* kStorePageLink = "https://example.com/mirelo/store";
inline constexpr const char* kCommunityLink = "https://example.com/mirelo/community";
inline constexpr const char* kPrivacyLink = "https://example.com/mirelo/privacy";
inline constexpr const char* kSupportAddress = "support@example.com";

}  // namespace mirelo
