/*
 * Creates the managers that outlast a scene change under one DontDestroy node, then connects two
 * signals of the user data to their handlers.
 */
#include "app/scene_assembly.h"
#include "core/color_manager.h"
#include "core/resource_manager.h"
#include "core/sound_manager.h"
#include "data/data_table_manager.h"
#include "engine/ui/widget.h"
#include "meta/goals/daily_mission_manager.h"
#include "player/analytics_manager.h"
#include "player/backend_controller.h"
#include "player/backend_saver.h"
#include "player/time_manager.h"
#include "player/user_data_manager.h"

namespace mirelo {

void AssembleKeptManagers(Node& scene) {
    Make<DontDestroy>()
        .Add(Make<DataTableManager>(), Make<ResourceManager>(), Make<ColorManager>(), Make<SoundManager>(),
             Make<UserDataManager>(), Make<TimeManager>(), Make<AnalyticsManager>(), Make<BackendController>(),
             Make<BackendSaver>())
        .Into(scene);

    UserDataManager& user = UserDataManager::Instance();
    // Connected without an object: DailyMissionManager itself is added later, by the main scene's
    // assembly.
    user.newUserStarted.connect(&DailyMissionManager::DailyMissionDayReset);
    // Capturing `user` by reference holds because that manager is kept until the end.
    user.fullSaveWanted.connect([&user] { user.SaveToServerData(true, false, false); });
}

}  // namespace mirelo
