/*
 * Takes rewarded advertisements through loading, opening and closing, one showing at a time. Open
 * puts the advertisement in `showing` and requests the card; CardClosed takes it out again, which
 * frees the client for the next. Callbacks and events go through the mailbox instead of being
 * called directly.
 */
#include "platform/ads_client.h"

#include <utility>

namespace mirelo {
namespace {
constexpr char kUnavailable[] = "no advertisement is available";
}

void RewardedAd::Show(OnReward onReward) {
    // The exchange marks the advertisement as spent and tells Open whether it was fresh, so even a
    // refused showing uses it up.
    AdsClient::Instance().Open(shared_from_this(), !std::exchange(spent, true), std::move(onReward));
}

void AdsClient::Initialize(sigc::slot<void()> done) {
    mailbox.Post(std::move(done));
}

void AdsClient::Load(const std::string& unitId, OnLoad done) {
    const auto ad = available ? std::make_shared<RewardedAd>(unitId) : nullptr;
    mailbox.Post([ad, done] { done(ad, ad ? "" : kUnavailable); });
}

void AdsClient::Open(const std::shared_ptr<RewardedAd>& ad, bool fresh, RewardedAd::OnReward onReward) {
    // The first reason that applies is reported; null means that the showing may begin.
    const char* error = !fresh                                ? "the advertisement is used up"
                        : showing                             ? "another advertisement is showing"
                        : !available || cardRequested.empty() ? kUnavailable
                                                              : nullptr;
    if (error) return mailbox.Post([ad, error] { ad->failedToOpen(error); });

    showing = ad;
    showingReward = std::move(onReward);
    mailbox.Post([ad] {
        ad->opened();
        ad->impressionRecorded();
        ad->paid(0, "USD");  // The house pays itself nothing.
    });
    cardRequested();
}

void AdsClient::CardClicked() {
    if (showing) mailbox.Post([ad = showing] { ad->clicked(); });
}

void AdsClient::CardClosed(bool watchedToEnd) {
    if (!showing) return;
    // Clearing `showing` at once makes a second report of the same end do nothing.
    mailbox.Post([ad = std::exchange(showing, nullptr), onReward = showingReward, watchedToEnd] {
        if (watchedToEnd) onReward({1, "Reward"});
        ad->closed();
    });
}

}  // namespace mirelo
