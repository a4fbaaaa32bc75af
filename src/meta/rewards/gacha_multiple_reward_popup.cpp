/*
 * Reveals a batch of draws card by card in a fixed grid, and sells further draws from the same
 * popup. Init sorts the results, picks the frame height and the best grade, starts RevealInTurn
 * and fills in the balance and the offers. The sequence holds back the ways out until the last
 * card is shown. PurchaseAgain buys anew and presents the results as a batch again.
 */
#include "meta/rewards/gacha_multiple_reward_popup.h"

#include "core/color_manager.h"
#include "growth/common/toasts.h"
#include "meta/shop/balance_pill.h"
#include "meta/shop/products.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

constexpr int kColumns = 5, kShortBatch = 10, kLongBatch = 30;
constexpr Vec2 shortSize{1200, 800}, longSize{1200, 1450};
constexpr float kOfferHeight = 190;
constexpr float kStepSeconds = 0.01f;
constexpr int kLowestShiningGrade = 4;

}  // namespace

// The three opening braces before the first offer stand for the std::array, the plain array inside
// it and the Offer itself.
GachaMultipleRewardPopup::GachaMultipleRewardPopup()
    : BatchDrawPopup({Gacha::Artifacts(),
                      Vessel::Egg,
                      "gachareward_header",
                      "Label_Gem",
                      {{{product::kArtifactDraws10, "Label_Costx10"}, {product::kArtifactDraws30, "Label_Costx30"}}},
                      kLongBatch}) {}

MarbleGachaMultipleRewardPopup::MarbleGachaMultipleRewardPopup()
    : BatchDrawPopup({Gacha::Marbles(),
                      Vessel::Orb,
                      "marblegachareward_header",
                      "Label_BlueCoin",
                      {{{product::kMarbleDraw, "Label_Costx1"}, {product::kMarbleDraws10, "Label_Costx10"}}},
                      kShortBatch}) {}

void BatchDrawPopup::Build() {
    const ResType currency = setup.gacha.Currency();
    const auto againButton = [&](int i) {
        const int product = setup.offers[i].product;
        return kit::PlateButton(i == 0 ? kit::kInfo : kit::kMain,
                                Column(kit::Heading().Bind(FIELD(offerNames[i])),
                                       kit::Amount(currency, {&offerCosts[i], setup.offers[i].costLabelName}))
                                    .Gap(0))
            .OnPress(ACTION(PurchaseAgain, product))
            .Grow();
    };
    Widget offers = Row(Repeat(std::ssize(setup.offers), againButton)).Gap(kit::kLargeGap).Pad(kit::kLargeIcon, 0);
    // Sized before the grid is built and not resized afterwards, because the bindings keep the
    // addresses of its elements.
    cards.resize(setup.cellCount);
    Widget grid = Grid(kColumns, Repeat(setup.cellCount, [this](int i) { return BuildCard(cards[i]); }));
    reveal = &node().Add<Reveal>(RevealParts{
        .vessel = setup.vessel,
        .header = kit::Title(setup.headerKey),
        .prize = Stack(grid.Justify(0.5f).AlignY(0.5f)).Size(shortSize.x, shortSize.y).Bind(FIELD(Image_Frame)),
        .details = Column(BalancePill(currency, {&balance, setup.balanceLabelName}),
                          Stack(offers.Bind(FIELD(AgainButtons))).Height(kOfferHeight)),
        .light = [this] { return ColorManager::SetGradeColor(bestGrade); }});
}

Widget BatchDrawPopup::BuildCard(Card& card) const {
    Widget cell = setup.gacha.MakeCell();
    // Taken before the widget is moved into the stack below.
    card.cell = &cell.node();
    // The aura enters the stack before the cell, and so lies behind it.
    Widget aura = kit::Rays(2 * kit::kCell).Bind(Field<Graphic>{&card.aura, "Aura"});
    return kit::Pop(Stack(std::move(aura), std::move(cell)).Aspect(1), {&card.pop})
        .Bind(Field<Node>{&card.root, "Card"});
}

void BatchDrawPopup::Init(std::vector<int> results) {
    sortingResultIndex = std::move(results);
    // Puts equal results side by side: {8, 3, 8} becomes {3, 8, 8}.
    std::ranges::sort(sortingResultIndex);
    // With 30 cells, 10 results take the short frame and 11 or 30 the long one. With 10 cells the
    // frame is short whatever the count.
    const bool isShort = std::ssize(sortingResultIndex) == kShortBatch || setup.cellCount == kShortBatch;
    Image_Frame->EditStyle().height = (isShort ? shortSize : longSize).y;
    // Worked out before the reveal starts, since its light reads this value.
    bestGrade = 0;
    for (const int index : sortingResultIndex) bestGrade = std::max(bestGrade, setup.gacha.PrizeOf(index).grade);
    RestartSequence(revealing, RevealInTurn());

    balance->SetText(Format("{0}", UserDataManager::Instance().Balance(setup.gacha.Currency())));
    for (size_t i = 0; i < setup.offers.size(); ++i) {
        const ShopTableData& row = product::Row(setup.offers[i].product);
        offerNames[i]->SetKey(product::SummaryKey(row.index), row.productamount);
        offerCosts[i]->SetText(std::to_string(row.costamount));
    }
}

Sequence BatchDrawPopup::RevealInTurn() {
    // Results beyond the cells get no card, though they are already granted: 35 results in 30
    // cells show 30.
    const size_t count = std::min(cards.size(), sortingResultIndex.size());
    AllowLeaving(false);
    // The cards to come keep their places unseen, so that those already out do not shift.
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i].root->SetActive(i < count);
        cards[i].cell->SetActive(false);
        cards[i].aura->SetEnabled(false);
    }
    // No cards are handed over, so the burst pops none and the loop below does it instead.
    reveal->Play();
    co_await WaitUntil([this] { return !reveal->IsInSuspense(); });

    for (size_t i = 0; i < count; ++i) {
        const int grade = setup.gacha.PrizeOf(sortingResultIndex[i]).grade;
        cards[i].cell->SetActive(true);
        setup.gacha.FillCell(*cards[i].cell, sortingResultIndex[i]);
        cards[i].aura->SetEnabled(grade >= kLowestShiningGrade);
        cards[i].aura->color = ColorManager::SetGradeColor(grade);
        cards[i].pop->Restart();
        co_await WaitRealSeconds(kStepSeconds);
    }
    AllowLeaving(true);
}

// Switching off the dimmed backdrop also keeps a press from cutting the suspense short. The reveal
// must be a closable one, as CloseLabel is made only there.
void BatchDrawPopup::AllowLeaving(bool allowed) {
    AgainButtons->SetActive(allowed);
    reveal->CloseLabel->SetActive(allowed);
    reveal->DimButton->interactable = allowed;
}

void BatchDrawPopup::PurchaseAgain(int index) {
    // Buy takes the cost unchecked, so the balance has to be tested here first.
    if (!CanPayOrSayWhy(setup.gacha.Currency(), product::Row(index).costamount)) return;
    // The batch form keeps a single marble draw in the batch popup, where Present would open the
    // one for single results.
    setup.gacha.PresentAsBatch(setup.gacha.Buy(index));
}

void BatchDrawPopup::OnDisable() {
    UserDataManager::Instance().SaveToServerData(false, false, false);
    SimplePopupDisableOnly::OnDisable();
}

}  // namespace mirelo
