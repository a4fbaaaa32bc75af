/*
 * Shows the daily missions with an extra row for the reward that follows when all are claimed.
 * Init fills the mission slots and then the extra row, reading their state afresh. Claims come in
 * through a slot, the extra row's button or ClaimAll, and a successful one ends in ShowClaimed,
 * which redraws the rows and updates the lobby dot.
 */
#include "meta/goals/daily_mission_popup.h"

#include "growth/common/toasts.h"
#include "meta/goals/daily_mission_slot.h"
#include "meta/goals/goal_row.h"
#include "meta/rewards/reward_slot.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

constexpr int kMissionCount = kDailyMissions.size();

bool GrantAllClearReward() {
    // The check here and the flag set below keep the gems from being paid twice, whichever button
    // leads here.
    if (!DailyMissionManager::CanClaimAllClear()) return false;
    RewardManager::Instance().GetGem(GameRule::DailyMissionAllClearRewardGem);
    UserDataManager::Instance().SetDailyMissionCleared(true);
    return true;
}

}  // namespace

void DailyMissionPopup::Build() {
    // Only Build needs this image, so a local takes the place of a member. GoalRow fills it before
    // the sprite is set.
    Image* gift = nullptr;
    Widget allClear =
        GoalRow({FIELD(gift), FIELD(Label_AllClearName), FIELD(Label_AllClearProgress), FIELD(Image_AllClearProgress),
                 FIELD(AllClearRewardSlot), FIELD(Button_AllClearClaim), FIELD(Noti), FIELD(Claimed)},
                ACTION(ClaimAllClearReward));
    gift->SetSprite(FindSprite("Menu_gift"));
    Label_AllClearName->SetKey("dailymission_allclearmission");
    Label_AllClearName->color = Image_AllClearProgress->color = kit::kMain;
    auto slots = Repeat(kMissionCount, [this](int i) { return Embed(FIELD(DailyMissionSlot[i]), *this); });
    kit::Dialog(
        node(), "dailymission_header",
        Column(kit::Rounded(kit::kMain).Pad(kit::kOutline).Add(allClear.Colored(kit::kRaised)),
               kit::List(Column(std::move(slots)).Gap(kit::kSmallGap)),
               kit::Entry(kit::Note("dailymission_guide"),
                          kit::MainButton("common_claimall").Bind(FIELD(Button_ClaimAll)).OnPress(ACTION(ClaimAll)))),
        {.wide = true});
}

void DailyMissionPopup::Init() {
    for (int i = 0; i < kMissionCount; ++i) DailyMissionSlot[i]->Init(kDailyMissions[i]);
    UpdateAllClearMission();
}

void DailyMissionPopup::UpdateAllClearMission() {
    AllClearRewardSlot->Init(ResType::Gem, GameRule::DailyMissionAllClearRewardGem);
    // Counts claimed missions, not finished ones: 4 claimed out of 6 shows 4/6 even if a fifth is
    // ready.
    ShowProgress(*Label_AllClearProgress, *Image_AllClearProgress, DailyMissionManager::ClaimedCount(), kMissionCount);
    ShowClaimable(*Button_AllClearClaim, *Noti, DailyMissionManager::CanClaimAllClear());
    Claimed->SetActive(UserDataManager::Instance().DailyMissionCleared());
}

void DailyMissionPopup::ClaimAllClearReward() {
    if (GrantAllClearReward()) ShowClaimed(GameRule::DailyMissionAllClearRewardGem);
}

void DailyMissionPopup::ClaimAll() {
    const UserDataManager& user = UserDataManager::Instance();
    const int gemsBefore = user.Gem();
    bool claimedAny = false;
    // The |= calls RewardClaim on every slot, where || would stop after the first success. Slots
    // go before the extra reward because their claims can complete it: with 5 of 6 claimed and the
    // last ready, one press pays both.
    for (auto* slot : DailyMissionSlot) claimedAny |= slot->RewardClaim(true);
    claimedAny |= GrantAllClearReward();
    if (!claimedAny) return ToastRefusal("message_nomorereward");
    ShowClaimed(user.Gem() - gemsBefore);
}

void DailyMissionPopup::ShowClaimed(int gems) {
    PopupManager::Instance().Show_RewardPopup(ResType::Gem, gems);
    Init();
    DailyMissionManager::Instance().CheckAllDailyMission();
}

}  // namespace mirelo
