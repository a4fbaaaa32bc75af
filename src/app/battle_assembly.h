// The fight's share of the main scene.
#pragma once

namespace mirelo {

class MainScene;
class Node;
class PoolingManager;

// Fills the field, which `main` has already made.
void AssembleBattle(Node& scene, MainScene& main, PoolingManager& pools);

}  // namespace mirelo
