// The link that opens a mail to the support, with its subject and body filled in.
#pragma once

#include <string>
#include <string_view>

namespace mirelo {

std::string SupportMailLink(std::string_view version, std::string_view userId);

}  // namespace mirelo
