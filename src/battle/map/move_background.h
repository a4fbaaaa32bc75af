// Drifts its node to the left for ever, putting it back each time it reaches its destination.
#pragma once

#include "engine/scene/node.h"

namespace mirelo {

class MoveBackground : public Component {
public:
    MoveBackground(float speed, float origin, float destination)
        : speed(speed), PontoOriginal(origin), PontoDeDestino(destination) {}

    float speed, PontoOriginal, PontoDeDestino;

    void Update() override;
};

}  // namespace mirelo
