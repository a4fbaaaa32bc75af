// The red dot of a badge, for a button or a tab: `kit::Tab(...).Add(kit::BadgeDot(Badge::CharacterNoti_Item))`.
#pragma once

#include "engine/ui/widget.h"
#include "player/badge.h"

namespace mirelo::kit {

// It shows while NotiManager has the badge on, whenever its screen was made. The node bears the badge's name.
Widget BadgeDot(Badge badge);

}  // namespace mirelo::kit
