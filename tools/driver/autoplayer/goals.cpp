/*
 * Claims the daily missions and then the achievements, opening each popup from the lobby only if
 * its badge is on.
 */
#include "driver/autoplayer/habits.h"
#include "player/noti_manager.h"

namespace mirelo::autoplay {

void ClaimGoals(Hands& hands) {
    for (const auto& [badge, button] : {std::pair{Badge::LobbyNoti_DailyMission, &Lobby::Button_DailyMission},
                                        std::pair{Badge::LobbyNoti_Achievement, &Lobby::Button_Achievement}}) {
        if (!NotiManager::Instance().IsOn(badge)) continue;
        hands.Open(button);
        hands.Press("Button_ClaimAll");
    }
}

}  // namespace mirelo::autoplay
