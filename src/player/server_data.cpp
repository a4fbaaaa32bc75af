// The operations of UserDataManager that deal with the backend's copy of the state.
#include <spdlog/spdlog.h>

#include "platform/device.h"
#include "player/backend_saver.h"
#include "player/saved_state.h"
#include "player/time_manager.h"
#include "player/user_data_manager.h"

namespace mirelo {

void UserDataManager::SaveToServerData(bool isSaveAll, bool isUnlinkStatus, bool isForcedSave) {
    using enum BackendSaver::Kind;
    BackendSaver::Instance().Queue(!isSaveAll ? Difference : isUnlinkStatus ? Unlink : isForcedSave ? Forced : Full);
}

std::string UserDataManager::SetUserDataToServerData(std::string_view index) const {
    const Property* property = Property::Find(index);
    return property && property->IsSent() ? Text(*property) : std::string();
}

void UserDataManager::LoadServerData(const LoginResult& result, bool isIgnoreLocalData) {
    const UtcTime now = TimeManager::Instance().curUtcTime();
    if (!isIgnoreLocalData) {
        spdlog::debug("None Local IgnoreData");
        InitUserData(false, Device::Instance().Id(), now);
        return;
    }
    spdlog::debug("Ignore Local Data");
    const BackendRecord record(result.playerData, now);
    for (const Property& property : Property::All()) {
        if (property.IsSent()) SetText(property, property.ToText(record.state));
    }
    SetDeviceIdLocal(Device::Instance().Id());
    // A first save that was cut short never got as far as the missions.
    if (DailyMission().empty()) newUserStarted.emit();
    SaveToServerData(false, false, false);
}

}  // namespace mirelo
