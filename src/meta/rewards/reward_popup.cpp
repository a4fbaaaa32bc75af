/*
 * Lays out two reward slots as the prize of a reveal, then starts it and fills them on each Init.
 * Init works through the pointers that Build binds, so Build has to come first.
 */
#include "meta/rewards/reward_popup.h"

#include "meta/rewards/reveal.h"
#include "meta/rewards/reward_slot.h"
#include "shell/kit/kit.h"

namespace mirelo {

void RewardPopup::Build() {
    Animation = &node().Add<Reveal>(RevealParts{
        .header = kit::Title("reward_header").Named("Label_Header"),
        .prize = Row(Embed(FIELD(RewardSlot1)).Size(kit::kHugeIcon), Embed(FIELD(RewardSlot2)).Size(kit::kHugeIcon))
                     .Gap(2 * kit::kLargeGap)
                     .Pad(kit::kSmallIcon)
                     .Justify(0.5f)});
}

void RewardPopup::Init(ResType rewardType, double amount, ResType rewardType2, double amount2) {
    Animation->Play({&RewardSlot1->node(), &RewardSlot2->node()});
    RewardSlot1->Init(rewardType, amount);
    // With an `amount2` of -1 the second slot is hidden and left unfilled; an amount of 0 would
    // still be shown.
    RewardSlot2->node().SetActive(amount2 != -1);
    if (amount2 != -1) RewardSlot2->Init(rewardType2, amount2);
}

}  // namespace mirelo
