// Draws on a window: through the graphics driver where there is one, otherwise in memory.
#pragma once

#include <memory>

#include "engine/draw/surface.h"

struct SDL_Window;

namespace mirelo {

std::unique_ptr<Surface> MakeWindowSurface(SDL_Window& window);

}  // namespace mirelo
