// How a screen answers a press: a red toast when it refuses, a green one when it is done.
#pragma once

#include <string_view>

#include "player/res_type.h"

namespace mirelo {

void ToastRefusal(std::string_view key);
void ToastSuccess(std::string_view key);

// Whether the player holds the price, in gems, dust or blue coins; if not, a toast says what is short.
bool CanPayOrSayWhy(ResType type, int price);
// The same, and takes the price if it is there.
bool PayOrRefuse(ResType type, int price);

}  // namespace mirelo
