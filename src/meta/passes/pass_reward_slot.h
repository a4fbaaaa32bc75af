// One level of a pass: its stage on the track, between the reward for everyone and the premium one.
#pragma once

#include "engine/ui/widget.h"
#include "meta/passes/pass_rules.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class PassPopup;
class RewardSlot;

class PassRewardSlot : public Component {
public:
    explicit PassRewardSlot(PassPopup& parent) : ParentPopup(parent) {}

    int index = 0;
    PassPopup& ParentPopup;
    Label* Label_Stage = nullptr;

    void Init(int passIndex, bool isPassPurchased);
    void ClaimNormalReward();
    void ClaimPassReward();
    bool IsClaimable() const;

    void Build() override;

private:
    struct Side {
        mirelo::RewardSlot* RewardSlot = nullptr;
        Node *Noti = nullptr, *Claimed = nullptr, *Locked = nullptr;
        pass::Reward state = pass::Reward::Locked;

        // The names of its nodes end in `suffix`.
        Widget Build(const std::string& suffix, Action claim);
        void Show(int gems, pass::Reward newState);
    };

    void Claim(const Side& side, int PassTableData::*gems, int EventData::*claims);

    Side normal, premium;
    Graphic *track = nullptr, *milestone = nullptr;
};

}  // namespace mirelo
