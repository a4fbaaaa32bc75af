/*
 * Builds a square cell with a picture and an amount in it, and fills both for one kind of reward.
 */
#include "meta/rewards/reward_slot.h"

#include "core/common_class.h"
#include "shell/kit/kit.h"

namespace mirelo {

void RewardSlot::Build() {
    node().EditStyle().aspect = 1;
    kit::Cell({.icon = FIELD(Image_Reward)})
        .Add(kit::Heading().Bind(FIELD(Label_Amount)).AlignY(1).Margin(Insets{10, 0, 10, 4}))
        .Into(node());
}

void RewardSlot::Init(Type type, double amount) {
    // A type outside the run from Gold to BlueCoin leaves the slot as it was, so this check
    // depends on the order of the enum.
    if (type < Type::Gold || type > Type::BlueCoin) return;
    const bool isBig = type == Type::Gold || type == Type::Dust;
    Label_Amount->SetText(isBig ? Format("x{0}", CommonClass::BigIntToString(amount)) : Format("x{0}", amount));
    Image_Reward->SetSprite(kit::ResourceSprite(type));
}

}  // namespace mirelo
