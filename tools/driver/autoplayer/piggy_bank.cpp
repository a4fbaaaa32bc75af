/*
 * Withdraws from the piggy bank when its deposits have reached the maximum, and otherwise makes
 * one deposit if the gems suffice. Nothing is opened unless the bank is waiting.
 */
#include "driver/autoplayer/habits.h"
#include "meta/time_rewards/piggy_bank_popup.h"
#include "player/badge_rules.h"

namespace mirelo::autoplay {

void FeedPiggyBank(Hands& hands) {
    if (!badges::IsPiggyBankWaiting(User())) return;
    const bool isFull = User().FindEvent(PiggyBankPopup::type)->Data1 >= GameRule::PiggyBankDepositMaxCount;
    if (!isFull && User().Gem() < GameRule::PiggyBankDepositGem) return;
    hands.Open(&Lobby::Button_PiggyBank);
    hands.Press(isFull ? "Button_WithdrawNormal" : "Button_Deposit");
}

}  // namespace mirelo::autoplay
