/*
 * Shows a card that counts down in real time while the game is paused, then offers a button to
 * claim. Open makes the card, Build lays it out and binds its fields, OnEnable starts the pause
 * and the countdown, and OnDisable ends the pause and reports to AdsClient whether the countdown
 * ran out.
 */
#include "shell/ads/ad_card.h"

#include <cmath>

#include "core/safe_area.h"
#include "platform/ads_client.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_stack.h"

namespace mirelo {

void AdCard::Open() {
    PopupStack& popups = *PopupStack::Current();
    popups.AddOpenPopupStack(Instantiate<AdCard>(*popups.Popup).node());
}

// The countdown and the claim button share one Stack of fixed height, so swapping them moves
// nothing else. The button starts hidden, and PopsIn plays when CountDown shows it.
void AdCard::Build() {
    Widget countdown = Column(kit::Heading().Bind(FIELD(Label_Countdown)), kit::Gauge(FIELD(Image_Countdown)));
    Widget claim = kit::ConfirmButton("common_claim").OnPress({"ButtonClaim", kit::Closing(node()).run});
    Widget content = Column(
        kit::Banner("adcard_header"), kit::Bobbing(kit::Picture("Ad_card")).OnPress(ACTION(ButtonPicture)).AlignX(0.5f),
        kit::Body("adcard_description"),
        Stack(countdown.Bind(FIELD(Watching)).AlignY(0.5f), kit::PopsIn(claim.Bind(FIELD(Watched)).Hidden()))
            .Height(kit::kButtonHeight));
    Widget bar = Row(kit::Pill(kit::Line("adcard_label")).AlignY(0.5f), Spacer(),
                     kit::IconButton("Kit_close", kit::kDanger).OnPress(kit::Closing(node())));

    kit::Rounded(kit::kDeep, 0).With<Blocker>().Into(node());
    kit::Rays(6 * kit::kHugeIcon, kit::kRaised).Into(node());
    Stack(content.Gap(2 * kit::kLargeGap).Pad(kit::kLargeIcon, 0).AlignY(0.5f), bar.Pad(kit::kLargeGap).AlignY(0))
        .With<SafeArea>()
        .Into(node());
}

void AdCard::OnEnable() {
    pause.Set(true);
    StartSequence(CountDown());
}

Sequence AdCard::CountDown() {
    // The real clock is used because the card itself holds the game's time still.
    const Microseconds openedAt = Time::Now(Clock::Real);
    for (double shown = 0; shown < AdsClient::kCardSeconds; shown = Time::SecondsSince(openedAt, Clock::Real)) {
        // Rounded up, so 2.3 seconds left reads 3, and the last fraction reads 1 rather than 0.
        Label_Countdown->SetKey("adcard_countdown", static_cast<int>(std::ceil(AdsClient::kCardSeconds - shown)));
        Image_Countdown->fillAmount = static_cast<float>(shown / AdsClient::kCardSeconds);
        co_await WaitNextFrame();
    }
    // Reached only when the time has run out; a card closed sooner reports false.
    watchedToEnd = true;
    Watching->SetActive(false);
    Watched->SetActive(true);
}

void AdCard::ButtonPicture() {
    AdsClient::Instance().CardClicked();
}

void AdCard::OnDisable() {
    pause.Set(false);
    AdsClient::Instance().CardClosed(watchedToEnd);
    SimplePopup::OnDisable();
}

}  // namespace mirelo
