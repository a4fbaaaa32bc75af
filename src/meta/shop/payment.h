// What the screens that take gems or blue coins have in common.
#pragma once

#include "engine/ui/widget.h"
#include "player/res_type.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

// Whether the player holds `cost` gems or blue coins; if not, a toast says so.
bool CanPayOrSayWhy(ResType currency, int cost);

// How much of it the player holds.
Widget BalancePill(ResType currency, Field<Label> amount);

}  // namespace mirelo
