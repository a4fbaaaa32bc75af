#include "app/scene_assembly.h"
#include "core/color_manager.h"
#include "core/localization_manager.h"
#include "core/resource_manager.h"
#include "core/sound_manager.h"
#include "data/data_table_manager.h"
#include "engine/ui/widget.h"
#include "platform/device.h"
#include "platform/local_store.h"
#include "player/user_data_manager.h"

namespace mirelo {

void AssembleKeptManagers(Node& scene) {
    Make<DontDestroy>()
        .Add(Make<DataTableManager>(), Make<ResourceManager>(), Make<ColorManager>(), Make<SoundManager>(),
             Make<UserDataManager>())
        .Into(scene);

    const Device& device = Device::Instance();
    LocalizationManager::SetLanguageChange(LocalStore::Instance().GetString("Language", device.SystemLanguage()));
    UserDataManager::Instance().InitUserData(
        !LocalStore::Instance().Has("DeviceIdLocal"), device.Id(),
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

}  // namespace mirelo
