/*
 * Puts a muted caption beside the amount on a centred pill; the balance itself is not read here.
 */
#include "meta/shop/balance_pill.h"

#include "shell/kit/kit.h"

namespace mirelo {

Widget BalancePill(ResType currency, Field<Label> amount) {
    return kit::Pill(Row(kit::Line("reward_balance").Colored(kit::kMuted), kit::Amount(currency, amount)))
        .Pad(Insets{kit::kLargeGap, kit::kSmallGap, kit::kSmallGap, kit::kSmallGap})
        .Align(kCentre);
}

}  // namespace mirelo
