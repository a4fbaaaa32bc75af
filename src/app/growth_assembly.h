// The growth screens' share of the main scene.
#pragma once

namespace mirelo {

class PoolingManager;

void ConfigureRowPools(PoolingManager& pools);

}  // namespace mirelo
