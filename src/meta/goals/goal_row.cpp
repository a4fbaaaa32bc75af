/*
 * Builds the row shared by achievements and daily missions, and updates its changing parts.
 * GoalRow binds the created widgets to the caller's fields; ShowProgress and ShowClaimable then
 * act on those widgets whenever the caller refreshes.
 */
#include "meta/goals/goal_row.h"

#include "meta/rewards/reward_slot.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

constexpr float kClaimButtonWidth = 240;

Widget ClaimedCover() {
    return kit::Rounded(kit::kInk.WithAlpha(0.6f)).Add(kit::Icon("Kit_check", kit::kMediumIcon));
}

}  // namespace

Widget GoalRow(const GoalRowFields& fields, Action claim) {
    Widget reward = Stack(Embed(fields.reward)).Size(kit::kSmallCell);
    // Achievement slots leave this field unset and so get no cover.
    if (fields.claimed.slot) reward.Add(ClaimedCover().Bind(fields.claimed));
    return kit::Card(Row(kit::Icon(kit::kSmallCell).Bind(fields.icon),
                         Column(kit::Line().TextAlign(0).Bind(fields.name),
                                kit::Gauge(fields.gauge, kit::kConfirm, fields.progress))
                             .Gap(kit::kSmallGap)
                             .AlignY(0.5f)
                             .Grow(),
                         std::move(reward),
                         kit::ConfirmButton("common_claim")
                             .MinSize(0, 0)
                             .Width(kClaimButtonWidth)
                             .Bind(fields.claimButton)
                             .OnPress(std::move(claim))
                             .Add(kit::RedDot(fields.dot))))
        .Pad(kit::kGap);
}

void ShowProgress(Label& text, Graphic& gauge, int value, int target) {
    text.SetText(Format("{0}/{1}", value, target));
    // The casts avoid integer division: 30 of 50 fills 0.6 instead of 0. The target must not be 0,
    // and a value above it gives more than 1.
    gauge.fillAmount = static_cast<float>(value) / static_cast<float>(target);
}

// One flag drives both, so the dot and the button agree.
void ShowClaimable(Button& claimButton, Node& dot, bool canClaim) {
    claimButton.interactable = canClaim;
    dot.SetActive(canClaim);
}

}  // namespace mirelo
