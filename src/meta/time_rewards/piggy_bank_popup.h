// Takes one deposit of gems a day, and after the third pays out a larger sum.
#pragma once

#include <array>

#include "data/game_rule.h"
#include "meta/shop/products.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

class RewardSlot;

class PiggyBankPopup : public SimplePopupDisableOnly {
public:
    static constexpr std::string_view type = "piggybank_01";
    static constexpr int index = product::kPiggyBank;

    Node *Button_Deposit = nullptr, *Button_DepositComplete = nullptr;
    Node *Button_WithdrawNormal = nullptr, *Button_WithdrawCash = nullptr;
    Label *Label_DepositGem = nullptr, *Label_Cash = nullptr;
    Label *Label_WithdrawNormalGem = nullptr, *Label_WithdrawCashGem = nullptr;
    std::array<RewardSlot*, GameRule::PiggyBankDepositMaxCount> DepositSlot{};
    std::array<Node*, GameRule::PiggyBankDepositMaxCount> Claimed{};

    // Begins a new round of deposits, and counts the withdrawal.
    static void EmptyBank();

    void Init();
    void ButtonDeposit();
    void ButtonWithdrawNormal();
    void ButtonWithdrawCash();

    void Build() override;

private:
    Widget Day(int day);

    TweenAnimation* wiggle = nullptr;
};

}  // namespace mirelo
