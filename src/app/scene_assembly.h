// Puts the scenes together from their components.
#pragma once

namespace mirelo {

class Node;

// The managers that live from the launch to the end.
void AssembleKeptManagers(Node& scene);
void AssembleMainScene(Node& scene);

}  // namespace mirelo
