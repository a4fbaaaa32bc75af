// The serpent's spit in each of the four attributes. Both effects stand where it lands.
#pragma once

#include "engine/scene/template.h"

namespace mirelo {

Template SpitFlightOf(int attribute);  // the gobs, on their way from the mouth
Template SpitBurstOf(int attribute);

}  // namespace mirelo
