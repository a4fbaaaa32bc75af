// Rewarded advertisements. The only one is the house advertisement, a card that the shell draws when it is asked to.
// Answers and events come at the start of the next frame.
#pragma once

#include <memory>
#include <string>

#include <sigc++/sigc++.h>

#include "engine/base/service.h"
#include "platform/mailbox.h"

namespace mirelo {

struct AdReward {
    int amount;
    std::string type;
};

// One loaded advertisement, good for one showing. That ends in either `closed` or `failedToOpen`.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
public:
    using OnReward = sigc::slot<void(const AdReward&)>;

    explicit RewardedAd(std::string unitId) : unitId(std::move(unitId)) {}

    const std::string& UnitId() const { return unitId; }
    bool CanShowAd() const { return !spent; }
    // The reward comes just before `closed`, and only if the advertisement was watched to its end.
    void Show(OnReward onReward);
    // It can no longer be shown; a showing that has begun still ends.
    void Destroy() { spent = true; }

    sigc::signal<void(double value, const std::string& currency)> paid;
    sigc::signal<void()> impressionRecorded;
    sigc::signal<void()> clicked;
    sigc::signal<void()> opened;
    sigc::signal<void()> closed;
    sigc::signal<void(const std::string& error)> failedToOpen;

private:
    std::string unitId;
    bool spent = false;
};

class AdsClient : public Service<AdsClient> {
public:
    static constexpr int kCardSeconds = 5;
    // An advertisement, or else an error.
    using OnLoad = sigc::slot<void(const std::shared_ptr<RewardedAd>&, const std::string& error)>;

    explicit AdsClient(Mailbox& mailbox) : mailbox(mailbox) {}

    void Initialize(sigc::slot<void()> done);
    void Load(const std::string& unitId, OnLoad done);

    // The card's side: it opens on this signal, and reports a press on its picture and, however it ends, its end.
    sigc::signal<void()> cardRequested;
    void CardClicked();
    void CardClosed(bool watchedToEnd);

    // For tests: while it is off, nothing loads and nothing opens.
    void SetAvailable(bool value) { available = value; }

private:
    friend class RewardedAd;
    void Open(const std::shared_ptr<RewardedAd>& ad, bool fresh, RewardedAd::OnReward onReward);

    Mailbox& mailbox;
    bool available = true;
    std::shared_ptr<RewardedAd> showing;
    RewardedAd::OnReward showingReward;
};

}  // namespace mirelo
