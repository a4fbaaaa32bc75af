/*
 * Claims everything in the play-time popup when a reward is due.
 */
#include "driver/autoplayer/habits.h"
#include "player/badge_rules.h"

namespace mirelo::autoplay {

void ClaimPlayTime(Hands& hands) {
    if (!badges::IsPlayTimeRewardDue(User())) return;
    hands.Open(&Lobby::Button_PlayTimeReward);
    hands.Press("ClaimAll");
}

}  // namespace mirelo::autoplay
