#include "battle/stage/game_manager.h"
#include "driver/autoplayer/habits.h"
#include "player/badge_rules.h"

namespace mirelo::autoplay {

void KeepBuffOn(Hands& hands) {
    // The button does nothing while a stage restarts.
    if (!badges::CanStartAdsBuff(User()) || !GameManager::Instance().isNormalPlaying) return;
    hands.Open(&Lobby::Button_Buff);
    hands.PressAndReturn(User().AdsBuffDailyCount() == 0 ? "FreeCostButtonBuff" : "ButtonAdsBuff");
}

}  // namespace mirelo::autoplay
