#include "app/growth_assembly.h"
#include "app/scene_assembly.h"
#include "core/pooling_manager.h"
#include "player/character_stats.h"
#include "player/reward_manager.h"
#include "shell/kit/kit.h"
#include "shell/kit/simple_message.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void AssembleMainScene(Node& scene) {
    auto& pools = *Make<PoolingManager>().Into(scene).Get<PoolingManager>();
    ConfigureRowPools(pools);
    Make<RewardManager>().Into(scene);
    Make<CharacterStats>().Into(scene);
    kit::Rounded(kit::kDeep, 0).Into(scene);
    Make<PopupManager>().Into(scene);
    Make<SimpleMessage>().Into(scene);
}

}  // namespace mirelo
