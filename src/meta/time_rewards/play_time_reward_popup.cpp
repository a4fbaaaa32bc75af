/*
 * Turns unpaid play time into a number of items that are claimed together. Init derives the count
 * from two counters in the user data, the time played and the time already paid for, and redraws
 * the popup from it. ClaimAll pays that count and moves the paid time forward by whole periods
 * only, so leftover seconds keep counting towards the next item.
 */
#include "meta/time_rewards/play_time_reward_popup.h"

#include "core/common_class.h"
#include "growth/common/toasts.h"
#include "meta/inventory_limit.h"
#include "player/noti_manager.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/kit/showcase.h"

namespace mirelo {
namespace {

constexpr int kPeriod = GameRule::LifeTimeRewardTimeSeconds;

}  // namespace

void PlayTimeRewardPopup::Build() {
    Widget guide = kit::Note();
    guide.node().Get<Label>()->SetKey("playtimereward_guide", kPeriod / 60);
    Widget count = kit::Outlined(kit::kDanger, Box::kRound)
                       .Pad(kit::kGap, kit::kSmallGap)
                       .MinSize(kit::kMediumIcon, kit::kMediumIcon)
                       .Add(kit::Title().Bind(FIELD(Label_Count)));
    kit::Dialog(
        node(), "playtimereward_header",
        Column(kit::Showcase(kit::Picture("Menu_gift").Add(count.Float(kBottomRight).Bind(FIELD(Count)))),
               kit::Body("playtimereward_available").Colored(kit::kGain).Bind(FIELD(Label_Description1)),
               kit::Body().Bind(FIELD(Label_Description2)),
               Row(kit::Icon("Menu_playtime", kit::kSmallIcon), kit::Gauge(FIELD(Image_Progress)).Grow()),
               std::move(guide),
               kit::MainButton("common_claimall").Bind(FIELD(claimFace)).Named("ClaimAll").OnPress(ACTION(ClaimAll))));
}

void PlayTimeRewardPopup::Init() {
    const UserDataManager& user = UserDataManager::Instance();
    const int unpaidSeconds = SaturatingSubtract(user.LifeTime(), user.LifeTimeRewardLastTime());
    // Whole periods become rewards and the remainder feeds the gauge. With a period of 1800
    // seconds, 4000 unpaid seconds give 2 rewards and 400 seconds towards the next, so 1400 remain
    // and the gauge stands at about 0.22.
    rewardCount = unpaidSeconds / kPeriod;
    const bool isWaiting = rewardCount > 0;
    claimFace->color = isWaiting ? kit::kMain : kit::kRaised;
    Count->SetActive(isWaiting);
    Label_Count->SetText(std::to_string(rewardCount));
    Label_Description1->SetActive(isWaiting);
    Label_Description2->node().SetActive(!isWaiting);

    const int towardsNext = unpaidSeconds % kPeriod;
    Label_Description2->SetKey("playtimereward_notavailable", CommonClass::SecondToTime(kPeriod - towardsNext));
    // The cast comes before the division; between integers the result would be 0, as towardsNext
    // is smaller than kPeriod.
    Image_Progress->fillAmount = static_cast<float>(towardsNext) / kPeriod;
}

void PlayTimeRewardPopup::ClaimAll() {
    if (rewardCount <= 0) return ToastRefusal("message_nomorereward");
    // Leaves before the count is touched, so the rewards stay claimable after a refusal.
    if (RefusesMoreItems()) return;
    // Zeroing the count before paying means that a second call is refused until Init has counted
    // again.
    const int claimed = std::exchange(rewardCount, 0);
    RewardManager::Instance().GetItemMultipleCount(claimed);
    UserDataManager::Instance().AddLifeTimeRewardLastTime(claimed * kPeriod);
    NotiManager::Instance().NotiCheck_CharacterNoti_Summary();
    ToastSuccess("message_playtimerewardget");
    Close();
}

}  // namespace mirelo
