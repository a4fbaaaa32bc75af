// How a screen answers a press: a red toast when it refuses, a green one when it is done.
#pragma once

#include <string_view>

#include "player/res_type.h"

namespace mirelo {

void ToastRefusal(std::string_view key);
void ToastSuccess(std::string_view key);

// Takes the price in gems or dust if the player has it. Otherwise it takes nothing, says what is short and gives false.
bool PayOrRefuse(ResType type, int price);

}  // namespace mirelo
