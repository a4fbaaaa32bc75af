// The addresses that the game opens outside itself. Each is a build setting (see CMakeLists.txt).
#pragma once

namespace mirelo {

extern const char* const kStorePageLink;
extern const char* const kCommunityLink;
extern const char* const kPrivacyLink;
extern const char* const kSupportAddress;

}  // namespace mirelo
