/*
 * Runs a savings bank whose state lives in a player event rather than in the popup. In that event
 * Data1 counts the deposits of the current round, Data2 the rounds emptied, and IsOpened tells
 * whether a deposit may be made now. Each press checks this state again, changes it, and calls
 * Init to redraw the popup from it. Once the bank is full, the player either takes the normal
 * payout at once or starts a purchase for the cash one.
 */
#include "meta/time_rewards/piggy_bank_popup.h"

#include "growth/common/toasts.h"
#include "meta/rewards/reward_slot.h"
#include "meta/shop/iap_manager.h"
#include "player/noti_manager.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/kit/showcase.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

// Returns a copy, for reading only; changes go through EditEvent. If the player has no such event,
// a default one stands in, so callers need no null check.
EventData Bank() {
    const EventData* bank = UserDataManager::Instance().FindEvent(PiggyBankPopup::type);
    return bank ? *bank : EventData();
}

bool IsFull() {
    return Bank().Data1 >= GameRule::PiggyBankDepositMaxCount;
}

// A full bank refuses deposits even while IsOpened is set: it has to be emptied first.
bool TakesDeposit() {
    return !IsFull() && Bank().IsOpened;
}

Widget Payout(std::string_view sprite, std::string_view nameKey, Field<Label> gems) {
    return kit::Card(Row(kit::Icon(sprite, kit::kMediumIcon),
                         Column(kit::Note(nameKey).TextAlign(0), kit::Heading().TextAlign(0).Bind(gems)).Gap(0).Grow()))
        .Grow();
}

}  // namespace

// Days count from 0 inside and from 1 on screen, so day 0 is labelled 1. The slot and the check
// mark lie over the empty cell, whose plus shows for as long as Init keeps them hidden.
Widget PiggyBankPopup::Day(int day) {
    Widget name = kit::Note();
    name.node().Get<Label>()->SetKey("piggybank_day", day + 1);
    return Column(Stack(kit::EmptyCell("Kit_plus"), Embed(FIELD(DepositSlot[day])),
                        kit::PopsIn(kit::CheckMark()).Bind(FIELD(Claimed[day])))
                      .Size(kit::kCell),
                  std::move(name))
        .Gap(kit::kSmallGap);
}

void PiggyBankPopup::Build() {
    Widget guide = kit::Body();
    guide.node().Get<Label>()->SetKey("piggybank_guide", GameRule::PiggyBankDepositGem,
                                      GameRule::PiggyBankDepositMaxCount);
    // Shares the button row with the deposit button and takes its place when no deposit is
    // possible but the bank is not yet full.
    Widget doneForToday = kit::Well(Row(kit::Icon("Kit_check", kit::kSmallIcon), kit::Line("piggybank_tomorrow")));
    kit::Dialog(node(), "piggybank_header",
                Column(kit::Showcase(kit::Pop(kit::Picture("PiggyBank"), FIELD(wiggle))), std::move(guide),
                       kit::Well(Row(Repeat(GameRule::PiggyBankDepositMaxCount, [this](int day) { return Day(day); }))
                                     .Gap(2 * kit::kLargeGap)),
                       Row(Payout("Icon_9001002", "piggybank_normal", FIELD(Label_WithdrawNormalGem)),
                           Payout("Icon_9001004", "piggybank_cash", FIELD(Label_WithdrawCashGem))),
                       Row(kit::PriceButton("piggybank_deposit", ResType::Gem, FIELD(Label_DepositGem))
                               .OnPress(ACTION(ButtonDeposit))
                               .Bind(FIELD(Button_Deposit))
                               .Grow(),
                           doneForToday.Bind(FIELD(Button_DepositComplete)).Grow(),
                           kit::ConfirmButton("common_free")
                               .OnPress(ACTION(ButtonWithdrawNormal))
                               .Bind(FIELD(Button_WithdrawNormal))
                               .Grow(),
                           kit::MainButton("")
                               .OnPress(ACTION(ButtonWithdrawCash))
                               .Bind(FIELD(Label_Cash))
                               .Bind(FIELD(Button_WithdrawCash))
                               .Grow())));
}

void PiggyBankPopup::Init() {
    Button_Deposit->SetActive(TakesDeposit());
    // With the lines around it this makes three exclusive states: open for a deposit, done for
    // now, or full with both ways to withdraw.
    Button_DepositComplete->SetActive(!IsFull() && !TakesDeposit());
    Button_WithdrawNormal->SetActive(IsFull());
    Button_WithdrawCash->SetActive(IsFull());

    const int deposits = Bank().Data1;
    for (int i = 0; i < GameRule::PiggyBankDepositMaxCount; ++i) {
        DepositSlot[i]->Init(ResType::Gem, GameRule::PiggyBankDepositGem);
        // With 2 deposits, cells 0 and 1 show their gems and check mark, and the cells after them
        // stay empty.
        DepositSlot[i]->node().SetActive(i < deposits);
        Claimed[i]->SetActive(i < deposits);
    }

    Label_DepositGem->SetText(std::to_string(GameRule::PiggyBankDepositGem));
    Label_Cash->SetKey(product::PriceKey(index));
    Label_WithdrawNormalGem->SetText(Format("x{0}", GameRule::PiggyBankWithdrawNormalGem));
    Label_WithdrawCashGem->SetText(Format("x{0}", GameRule::PiggyBankWithdrawCashGem));
}

void PiggyBankPopup::ButtonDeposit() {
    // The order matters: payment is not attempted unless a deposit can be taken, and nothing is
    // recorded unless the payment succeeds.
    if (!TakesDeposit() || !PayOrRefuse(ResType::Gem, GameRule::PiggyBankDepositGem)) return;
    EventData& bank = *UserDataManager::Instance().EditEvent(type);
    // This makes TakesDeposit false, so another press has no effect until IsOpened is set again
    // elsewhere.
    bank.IsOpened = false;
    ++bank.Data1;
    ToastSuccess("message_depositcomplete");
    NotiManager::Instance().NotiCheck_PiggyBankNoti();
    Init();
    wiggle->Restart();
}

// Does nothing if the event is absent. IsOpened is left as it is, so emptying the bank does not by
// itself permit another deposit.
void PiggyBankPopup::EmptyBank() {
    if (EventData* bank = UserDataManager::Instance().EditEvent(type)) {
        bank->Data1 = 0;
        ++bank->Data2;
    }
}

void PiggyBankPopup::ButtonWithdrawNormal() {
    if (!IsFull()) return;
    // Emptied before the gems are given, so IsFull no longer holds and a repeated press stops at
    // the check above.
    EmptyBank();
    RewardManager::Instance().GetGem(GameRule::PiggyBankWithdrawNormalGem);
    PopupManager::Instance().Show_RewardPopup(ResType::Gem, GameRule::PiggyBankWithdrawNormalGem);
    NotiManager::Instance().NotiCheck_PiggyBankNoti();
    Init();
}

// Merely starts the purchase; the bank is neither emptied nor paid out in this method.
void PiggyBankPopup::ButtonWithdrawCash() {
    if (IsFull()) IAPManager::Instance().Buy(index);
}

}  // namespace mirelo
