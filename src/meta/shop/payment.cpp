/*
 * Checks a balance against a cost and builds the pill that displays a balance. Nothing is deducted
 * here; paying is left to the caller.
 */
#include "meta/shop/payment.h"

#include "growth/common/toasts.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {

bool CanPayOrSayWhy(ResType currency, int cost) {
    // Holding exactly the cost is enough.
    if (UserDataManager::Instance().Balance(currency) >= cost) return true;
    // Any currency other than Gem gets the message about blue coins.
    ToastRefusal(currency == ResType::Gem ? "message_notenoughgem" : "message_notenoughbluecoin");
    return false;
}

Widget BalancePill(ResType currency, Field<Label> amount) {
    return kit::Pill(Row(kit::Line("reward_balance").Colored(kit::kMuted), kit::Amount(currency, amount)))
        .Pad(Insets{kit::kLargeGap, kit::kSmallGap, kit::kSmallGap, kit::kSmallGap})
        .Align(kCentre);
}

}  // namespace mirelo
