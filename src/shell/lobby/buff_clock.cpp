/*
 * Each frame works out the seconds left and rewrites the caption only when that number differs
 * from the last one shown.
 */
#include "shell/lobby/buff_clock.h"

#include "core/common_class.h"
#include "engine/ui/label.h"
#include "player/user_data_manager.h"

namespace mirelo {

void BuffClock::Awake() {
    caption = node().GetInChildren<Label>();
}

void BuffClock::Update() {
    const UserDataManager& user = UserDataManager::Instance();
    // Removed ads count as no time left, which brings the plain caption back.
    const int seconds = user.AdsBuffTime() > 0 && !user.AdsRemoved() ? user.AdsBuffTime() : 0;
    if (seconds == shownSeconds) return;
    shownSeconds = seconds;
    if (seconds == 0) return caption->SetKey("lobby_buff");
    caption->SetText(CommonClass::SecondToTime(static_cast<float>(seconds)));
}

}  // namespace mirelo
