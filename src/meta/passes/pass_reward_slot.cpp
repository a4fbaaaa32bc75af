/*
 * Builds and runs one level of a pass, with the normal reward on one side, the premium one on the
 * other and the stage that earns them between. Init works out the state of both sides from the
 * table row, the best stage reached and the number of rewards claimed on that side. A claim gives
 * the gems, raises that number and has PassPopup fill the whole ladder again, since the number is
 * shared by the rows of the pass.
 */
#include "meta/passes/pass_reward_slot.h"

#include "data/data_table_manager.h"
#include "meta/passes/pass_popup.h"
#include "meta/rewards/reward_slot.h"
#include "player/noti_manager.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

// Used for both sides; the suffix keeps their names apart, as in "Noti_Normal" and "Noti_Pass".
Widget PassRewardSlot::Side::Build(const std::string& suffix, Action claim) {
    Widget dot = kit::RedDot().Offset({kit::kGap, -kit::kGap});
    // The dot is part of the light and is switched on for good, so showing or hiding Noti takes
    // the dot along.
    dot.node().SetActive(true);
    Widget light =
        Stack(kit::Rays(kit::kHugeIcon),
              kit::Rounded(kit::kMain, kit::kRadius + kit::kOutline).Cover().Margin(-kit::kSmallGap), std::move(dot));
    Widget tick = kit::Rounded(kit::kInk.WithAlpha(0.6f)).Add(kit::Icon("Kit_check", kit::kMediumIcon));
    Widget cell =
        Stack(light.Bind(MakeField(Noti, "Noti" + suffix)), Embed(MakeField(RewardSlot, "RewardSlot" + suffix)),
              tick.Bind(MakeField(Claimed, "Claimed" + suffix)),
              kit::LockedMark().Bind(MakeField(Locked, "Locked" + suffix)));
    return Stack(cell.Size(kit::kLargeIcon).OnPress(std::move(claim)).Named("Button" + suffix)).Pad(kit::kGap).Grow();
}

void PassRewardSlot::Side::Show(int gems, pass::Reward newState) {
    // Kept because IsClaimable and Claim decide by it later. At most one of the three marks below
    // is shown, and any other state leaves the bare reward.
    state = newState;
    RewardSlot->Init(ResType::Gem, gems);
    Noti->SetActive(state == pass::Reward::Claimable);
    Claimed->SetActive(state == pass::Reward::Claimed);
    Locked->SetActive(state == pass::Reward::Locked);
}

void PassRewardSlot::Build() {
    Widget stage = Stack(kit::Rounded(kit::kRaised, 0).Width(kit::kGap).Bind(FIELD(track)),
                         kit::Outlined(kit::kRaised, Box::kRound)
                             .Bind(FIELD(milestone))
                             .Size(kit::kLargeIcon, kit::kSmallIcon + kit::kGap)
                             .Pad(kit::kGap, kit::kSmallGap)
                             .Add(kit::Heading().Bind(FIELD(Label_Stage))));
    Row(normal.Build("_Normal", ACTION(ClaimNormalReward)), stage.Width(kit::kLargeIcon),
        premium.Build("_Pass", ACTION(ClaimPassReward)))
        .Into(node());
}

void PassRewardSlot::Init(int passIndex, bool isPassPurchased) {
    index = passIndex;
    const UserDataManager& user = UserDataManager::Instance();
    const PassTableData& row = DataTableManager::Instance().PassTableDic[index];
    const EventData record = pass::Record(user, row.passtype);
    const int best = user.AchMaxStage();

    Label_Stage->SetText(std::to_string(row.conditionvalue));
    // A stage lights up once the best is beyond it: with a best of 100, the row for 99 is lit and
    // the row for 100 is not.
    track->color = milestone->color = row.conditionvalue < best ? kit::kMain : kit::kRaised;
    normal.Show(row.normalrewardvalue, pass::StateOfReward(row, record.Data1, best));
    premium.Show(row.passrewardvalue,
                 isPassPurchased ? pass::StateOfReward(row, record.Data2, best) : pass::Reward::Locked);
}

// PassPopup uses this to find the level to scroll to.
bool PassRewardSlot::IsClaimable() const {
    return normal.state == pass::Reward::Claimable || premium.state == pass::Reward::Claimable;
}

void PassRewardSlot::ClaimNormalReward() {
    Claim(normal, &PassTableData::normalrewardvalue, &EventData::Data1);
}

void PassRewardSlot::ClaimPassReward() {
    Claim(premium, &PassTableData::passrewardvalue, &EventData::Data2);
}

// The member pointers choose the column of gems and the counter to raise, so both sides share the
// same steps.
void PassRewardSlot::Claim(const Side& side, int PassTableData::*gems, int EventData::*claims) {
    // The reward can be pressed in any state, so the test is here. It also stops a second press,
    // because the refill below updates the state.
    if (side.state != pass::Reward::Claimable) return;
    const PassTableData& row = DataTableManager::Instance().PassTableDic[index];
    RewardManager::Instance().GetGem(row.*gems);
    // Raised before the parent's Init, which reads the counters back to set the states of the
    // rows.
    ++(pass::Open(UserDataManager::Instance(), row.passtype).*claims);
    PopupManager::Instance().Show_RewardPopup(ResType::Gem, row.*gems);
    ParentPopup.Init(row.passtype);
    // Init has already scrolled to the next waiting reward, and this overrides it to keep the
    // claimed level in sight: after level 6 it asks for 7, which leaves 6 at the top.
    ParentPopup.ScrollToLevel(row.level + 1);
    NotiManager::Instance().NotiCheck_PassNoti();
}

}  // namespace mirelo
