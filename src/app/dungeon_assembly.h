// The dungeons' part of the main scene.
#pragma once

namespace mirelo {

class Node;
class PoolingManager;

// Adds the three managers, and gives their monsters templates.
void AssembleDungeons(Node& scene, PoolingManager& pools);

}  // namespace mirelo
