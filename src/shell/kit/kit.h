// The whole widget kit, for a screen's source file.
#pragma once

#include "shell/kit/basics.h"
#include "shell/kit/buttons.h"
#include "shell/kit/cells.h"
#include "shell/kit/frames.h"
