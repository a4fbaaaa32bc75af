/*
 * Offers the buff in the form that fits the player's day and keeps the clock on the popup current.
 * The three ways to get it, free, for gems or for an advertisement, each make their own check and
 * then meet in Grant. Grant counts the use, adds the time through AdsBuffManager and redraws the
 * offers. The player's daily counters hold the state, and prices and remaining uses are derived
 * from them.
 */
#include "meta/buff/ads_buff_popup.h"

#include "core/common_class.h"
#include "growth/common/toasts.h"
#include "meta/buff/ads_buff_manager.h"
#include "meta/goals/daily_mission_manager.h"
#include "player/ads_manager.h"
#include "player/noti_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/kit/showcase.h"

namespace mirelo {
namespace {

UserDataManager& User() {
    return UserDataManager::Instance();
}

// The day's first activation is always the free one.
int PaidToday() {
    // The total counts every activation, so the advertisements and the free one are taken off: 4
    // activations with 2 advertisements leave 1 paid. Before the first activation the result would
    // be -1, which is raised to 0.
    return std::max(0, User().AdsBuffDailyCount() - User().AdsBuffAdsDailyCount() - 1);
}

int NextPrice() {
    // The index stops at the daily maximum, so the table needs an entry there too; it is read for
    // the label even when no paid use is left.
    return GameRule::AdsBuffGemCost[std::min(PaidToday(), GameRule::AdsBuffDailyMaxCount)];
}

Widget Effect(std::string stat, std::string factor) {
    Widget value = kit::Heading().Colored(kit::kGain);
    // The factor is shown as it is given, without a localization key, and plays no part in the
    // calculation of stats.
    value.node().Get<Label>()->SetText(std::move(factor));
    return kit::Card(Column(kit::Icon("Icon_stat_" + stat, kit::kMediumIcon), kit::Note("Stats/stats_name_" + stat),
                            std::move(value))
                         .Gap(0))
        .Grow();
}

Widget Offer(Widget button, Field<Label> left) {
    return Column(button.Grow(), kit::Note().Bind(left)).Gap(kit::kSmallGap).Grow();
}

}  // namespace

void AdsBuffPopup::Build() {
    Widget watch =
        kit::PlateButton(kit::kInfo, Row(kit::Icon("Menu_ad", kit::kSmallIcon), kit::Heading("adsbuff_watch")));
    // The free button, the two paid offers and the notice for removed advertisements share the
    // last row; BuffInfoUpdate chooses which of them show.
    kit::Dialog(
        node(), "adsbuff_header",
        Column(kit::Showcase(kit::Picture("Menu_buff"), FIELD(Applying)),
               kit::Well(Row(kit::Icon("Menu_clock", kit::kSmallIcon), kit::Heading().Bind(FIELD(Label_RemainTime)))),
               Row(Effect("goldAdd", "x2"), Effect("damage", "x1.5"), Effect("moveSpeed", "x2")),
               kit::Body().Bind(FIELD(Label_Guide1)), kit::Body("adsbuff_guide2").Bind(FIELD(Label_Guide2)),
               Row(Stack(kit::ConfirmButton("adsbuff_free").OnPress(ACTION(FreeCostButtonBuff)))
                       .Grow()
                       .Bind(FIELD(FreeCost)),
                   Offer(kit::PriceButton("", ResType::Gem, FIELD(Label_CostGem))
                             .With<kit::CannotPay>([] { return User().Gem() < NextPrice(); })
                             .OnPress(ACTION(ButtonBuff)),
                         FIELD(Label_DailyCount))
                       .Bind(FIELD(GemCost)),
                   Offer(watch.OnPress(ACTION(ButtonAdsBuff)), FIELD(Label_AdsCount)).Bind(FIELD(AdsCost)),
                   kit::Well(Row(kit::Icon("Menu_noads", kit::kSmallIcon), kit::Line("adsbuff_adsremoved")))
                       .Grow()
                       .Bind(FIELD(AdsSkipApplying)))));
}

void AdsBuffPopup::Start() {
    // The seconds are turned into whole minutes: 600 gives 10.
    Label_Guide1->SetKey("adsbuff_guide1", AdsBuffManager::Instance().addBuffTimeSeconds / 60);
    BuffInfoUpdate();
}

void AdsBuffPopup::BuffInfoUpdate() {
    Label_CostGem->SetText(std::to_string(NextPrice()));
    Label_DailyCount->SetKey("adsbuff_count", GameRule::AdsBuffDailyMaxCount - PaidToday(),
                             GameRule::AdsBuffDailyMaxCount);
    Label_AdsCount->SetKey("adsbuff_count", GameRule::AdsBuffDailyAdsMaxCount - User().AdsBuffAdsDailyCount(),
                           GameRule::AdsBuffDailyAdsMaxCount);

    // Removed advertisements take precedence over the free use, and the gem and advertisement
    // offers appear together once the free one is gone.
    const bool isEndless = User().AdsRemoved(), isFree = User().AdsBuffDailyCount() == 0;
    FreeCost->SetActive(!isEndless && isFree);
    GemCost->SetActive(!isEndless && !isFree);
    AdsCost->SetActive(!isEndless && !isFree);
    AdsSkipApplying->SetActive(isEndless);
    Label_Guide1->node().SetActive(!isEndless);
    Label_Guide2->SetActive(isEndless);
    ShowRemainingTime();
    NotiManager::Instance().NotiCheck_AdsBuffNoti();
}

void AdsBuffPopup::ShowRemainingTime() {
    // The shown value is remembered so that Update rewrites the label only when the seconds have
    // changed.
    const int seconds = shownSeconds = User().AdsBuffTime();
    Applying->SetActive(User().AdsRemoved() || seconds > 0);
    if (User().AdsRemoved()) {
        Label_RemainTime->SetKey("adsbuff_infinitebuff");
    } else if (seconds > 0) {
        Label_RemainTime->SetText(CommonClass::SecondToTime(seconds));
    } else {
        Label_RemainTime->SetKey("adsbuff_noneapplying");
    }
}

void AdsBuffPopup::Update() {
    if (User().AdsBuffTime() == shownSeconds) return;
    ShowRemainingTime();
}

void AdsBuffPopup::FreeCostButtonBuff() {
    // Checked again at the press, so a second press cannot grant another free use.
    if (User().AdsBuffDailyCount() == 0) Grant();
}

void AdsBuffPopup::ButtonBuff() {
    // The limit is checked before the payment, so no gems are taken for a use that is refused.
    if (PaidToday() >= GameRule::AdsBuffDailyMaxCount) return ToastRefusal("message_noadsbuffcount");
    if (PayOrRefuse(ResType::Gem, NextPrice())) Grant();
}

void AdsBuffPopup::ButtonAdsBuff() {
    if (User().AdsBuffAdsDailyCount() >= GameRule::AdsBuffDailyAdsMaxCount)
        return ToastRefusal("message_noadsbuffcount");
    // Further presses are ignored while an advertisement is still running.
    if (!adsSequence.IsRunning()) adsSequence = StartSequence(WatchAdvertisement());
}

Sequence AdsBuffPopup::WatchAdvertisement() {
    const bool watched = co_await AdsManager::Instance().Watch();
    if (!watched) co_return;
    // Counted before Grant, which redraws the offers from both counters. With 2 activations and no
    // advertisement, 1 is paid; afterwards 3 and 1 still give 1, so the gem price does not rise.
    User().AddAdsBuffAdsDailyCount(1);
    Grant();
}

void AdsBuffPopup::Grant() {
    User().AddAdsBuffDailyCount(1);
    AdsBuffManager::Instance().AddBuffTime();
    // Comes after the count and the time have been raised, as it reads both.
    BuffInfoUpdate();
    DailyMissionManager::Instance().CheckDailyMissionUp(kMissionBuffUse);
}

}  // namespace mirelo
