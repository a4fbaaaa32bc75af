// Shows how many gems or blue coins the player holds, beside something that costs them.
#pragma once

#include "engine/ui/widget.h"
#include "player/res_type.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

Widget BalancePill(ResType currency, Field<Label> amount);

}  // namespace mirelo
