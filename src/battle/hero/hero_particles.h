// The dust, speed lines and sparks that go with the hero. Each is added hidden, under a node of canvas units.
#pragma once

namespace mirelo {

class Node;

Node& AddGroundHit(Node& ground);
Node& AddRunningDust(Node& ground);
Node& AddSpeedLines(Node& ground);
Node& AddBladeAura(Node& weapon, int attribute);

}  // namespace mirelo
