/*
 * Steps the node's x and, at or past the destination, sets it to the origin, dropping any
 * overshoot.
 */
#include "battle/map/move_background.h"

#include <spdlog/spdlog.h>

namespace mirelo {

void MoveBackground::Update() {
    double& x = node().position.x;
    x += speed * Time::Delta();
    if (x > PontoDeDestino) return;
    spdlog::debug("{} has reached its destination", node().name);
    x = PontoOriginal;
}

}  // namespace mirelo
