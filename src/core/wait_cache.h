// The waits of the game's sequences, in game time: one shared wait for each length.
#pragma once

#include "engine/scene/sequence.h"

namespace mirelo {

class WaitCache {
public:
    static const Wait& WaitSeconds(float seconds);
    static constexpr Wait EndOfFrame{Wait::Kind::EndOfFrame};
};

}  // namespace mirelo
