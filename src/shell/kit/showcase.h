// What sets a picture off: the light behind it at the head of a dialog, and the backdrop of a whole screen.
#pragma once

#include "engine/ui/widget.h"

namespace mirelo::kit {

// The picture floats in front of turning rays and sparkles, which `glow` can switch off.
Widget Showcase(Widget picture, Field<Node> glow = {});
// Faint stars that drift over the whole of their parent.
Widget Wallpaper();

}  // namespace mirelo::kit
