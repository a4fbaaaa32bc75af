/*
 * Fills the four constants from macros, so a build that leaves one undefined does not compile.
 */
#include "core/links.h"

namespace mirelo {

const char* const kStorePageLink = MIRELO_STORE_PAGE_LINK;
const char* const kCommunityLink = MIRELO_COMMUNITY_LINK;
const char* const kPrivacyLink = MIRELO_PRIVACY_LINK;
const char* const kSupportAddress = MIRELO_SUPPORT_ADDRESS;

}  // namespace mirelo
