// Light and confetti for the game's big moments, in real time. Add them to a Layer.
#pragma once

#include "engine/motion/particles.h"
#include "engine/ui/widget.h"

namespace mirelo::kit {

// A white sprite that adds its light to what lies behind it.
Widget Shining(std::string_view sprite, float side, float alpha);
Widget Particles(ParticleStyle style);
// One burst, whenever it is shown.
Widget Confetti();

}  // namespace mirelo::kit
