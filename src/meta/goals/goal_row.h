// The row in which an achievement or a mission shows its progress and takes its claim.
#pragma once

#include "engine/ui/widget.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class RewardSlot;

struct GoalRowFields {
    Field<Image> icon;
    Field<Label> name;
    Field<Label> progress;
    Field<Graphic> gauge;
    Field<RewardSlot> reward;
    Field<Button> claimButton;
    Field<Node> dot;
    Field<Node> claimed;  // the tick over a reward that was taken
};

Widget GoalRow(const GoalRowFields& fields, Action claim);

void ShowProgress(Label& text, Graphic& gauge, int value, int target);
void ShowClaimable(Button& claimButton, Node& dot, bool canClaim);

}  // namespace mirelo
