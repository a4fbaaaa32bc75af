// Works out the gold that the hero earned while the game was closed.
#pragma once

#include <sigc++/signal.h>

#include "core/scene_singleton.h"

namespace mirelo {

class OfflineRewardManager : public SceneSingleton<OfflineRewardManager> {
public:
    void Init();

    // The popup that hears this pays, and stamps the time, when it closes.
    sigc::signal<void(int seconds, double gold, int kills)> rewardOffered;
};

}  // namespace mirelo
