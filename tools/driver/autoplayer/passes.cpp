/*
 * Activates the passes whose requirements are met and claims their free rewards, once there has
 * been a rebirth. For each pass the player's record decides first, and the popup is opened only if
 * there is something to activate or claim. Activating comes before claiming, because a locked pass
 * reports no waiting reward.
 */
#include "driver/autoplayer/habits.h"
#include "meta/passes/pass_popup.h"
#include "meta/passes/pass_reward_slot.h"
#include "meta/passes/pass_rules.h"
#include "player/grade_passes.h"

namespace mirelo::autoplay {
namespace {

bool IsLocked(const GradePass& pass) {
    // A pass without requirements is never locked.
    return pass::FindRequirements(pass.key) && !pass::Record(User(), pass.key).IsOpened;
}

bool CanActivate(const GradePass& pass) {
    // IsLocked must come first: it proves that the requirements exist before they are read.
    return IsLocked(pass) &&
           std::ranges::all_of(pass::CountProgress(*pass::FindRequirements(pass.key), User(), Tables()),
                               &pass::Progress::IsMet);
}

// The row of the free reward that waits, or 0.
int WaitingLevel(const GradePass& pass) {
    const int claims = pass::Record(User(), pass.key).Data1;
    // Rewards are claimed in order, so the count of claims leads to the next row: after 3 claims
    // it is firstRow + 3.
    const PassTableData* row = Tables().PassTableDic.Find(pass.firstRow + claims);
    const bool waits = row && pass::StateOfReward(*row, claims, User().AchMaxStage()) == pass::Reward::Claimable;
    return waits && !IsLocked(pass) ? row->index : 0;
}

}  // namespace

void ClaimPasses(Hands& hands) {
    if (User().RebirthCount() == 0) return;
    for (int tab = 0; tab < std::ssize(kGradePasses); ++tab) {
        const GradePass& pass = kGradePasses[tab];
        if (!CanActivate(pass) && !WaitingLevel(pass)) continue;
        hands.Open(&Lobby::Button_Pass);
        // The tabs share one name, so they are told apart by their place, which must follow the
        // order of kGradePasses.
        hands.PressNth("Init", tab);
        if (CanActivate(pass)) hands.Press("ButtonActivate");
        hands.Repeat([&] { return WaitingLevel(pass) != 0; },
                     [&] {
                         // Whatever the reward opens is closed again, because the next row is
                         // looked for in the newest popup only.
                         hands.PressAndReturn(
                             *hands.RowOf<PassRewardSlot>(WaitingLevel(pass)).node().FindDescendant("Button_Normal"));
                     });
    }
}

}  // namespace mirelo::autoplay
