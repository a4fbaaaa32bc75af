// The big picture at the head of a dialog.
#pragma once

#include "engine/ui/widget.h"

namespace mirelo::kit {

// The picture floats in front of turning rays and sparkles, which `glow` can switch off.
Widget Showcase(Widget picture, Field<Node> glow = {});

}  // namespace mirelo::kit
