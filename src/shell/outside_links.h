// The addresses that the game opens outside itself, from whichever scene shows.
#pragma once

#include <string>

namespace mirelo {

// Opens the address; when the device cannot, such as one without a browser, a toast tells the player.
void OpenLinkOrSay(const std::string& url);

}  // namespace mirelo
