/*
 * Shows what was earned during a time away and books it. Init settles the final gold and keeps it
 * with the time and the kill count; OnDisable later credits those kept values, so the sum shown is
 * the sum paid. The claim button does nothing but close the popup, because the payment hangs on
 * the closing.
 */
#include "meta/time_rewards/offline_reward_popup.h"

#include "core/common_class.h"
#include "meta/rewards/reward_slot.h"
#include "player/reward_manager.h"
#include "player/time_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/kit/showcase.h"

namespace mirelo {
namespace {

constexpr double kFactorWithoutAds = 2;

Widget Fact(std::string_view sprite, Field<Label> text) {
    return Row(kit::Icon(sprite, kit::kSmallIcon), kit::Line().TextAlign(0).Bind(text).Grow());
}

}  // namespace

void OfflineRewardPopup::Build() {
    kit::Dialog(node(), "offlinereward_header",
                Column(kit::Showcase(kit::Picture("Icon_9003003")), kit::Body("offlinereward_description"),
                       kit::Well(Row(Column(Fact("Menu_clock", FIELD(Label_OfflineTime)),
                                            Fact("Menu_skull", FIELD(Label_MonsterKillCount)))
                                         .AlignY(0.5f)
                                         .Grow(),
                                     Embed(FIELD(RewardSlot)).Size(kit::kCell))),
                       kit::Note("offlinereward_guide1").Bind(FIELD(Label_Guide1)),
                       kit::Note("offlinereward_guide2").Colored(kit::kGain).Bind(FIELD(Label_Guide2)),
                       kit::MainButton("common_claim").OnPress(kit::Closing(node())).Named("Button_Claim")));
}

void OfflineRewardPopup::Init(int time, double gold, int count) {
    const bool adsRemoved = UserDataManager::Instance().AdsRemoved();
    offlineTime = time;
    // The factor is applied before the sum is stored, so the slot and the payout agree: 500 gold
    // stays 500 with ads, and becomes 1000 once they are removed.
    rewardGold = adsRemoved ? gold * kFactorWithoutAds : gold;
    monsterKillCount = count;
    // The two guides exclude each other: one for players with ads, the other for those without.
    Label_Guide1->SetActive(!adsRemoved);
    Label_Guide2->SetActive(adsRemoved);
    Label_OfflineTime->SetKey("offlinereward_time", CommonClass::SecondToTime(time));
    Label_MonsterKillCount->SetKey("offlinereward_killcount", count);
    RewardSlot->Init(ResType::Gold, rewardGold);
}

// Relies on the values that Init stored, so Init must have run before the popup is disabled. The
// base class has its turn last, after everything is booked.
void OfflineRewardPopup::OnDisable() {
    UserDataManager& user = UserDataManager::Instance();
    RewardManager::Instance().GetGold(rewardGold);
    user.SetLastLogOutTime(FormatUtcTime(TimeManager::Instance().curUtcTime()));
    user.AddLifeTime(offlineTime);
    user.AddAchMonsterKillCount(monsterKillCount);
    SimplePopup::OnDisable();
}

}  // namespace mirelo
