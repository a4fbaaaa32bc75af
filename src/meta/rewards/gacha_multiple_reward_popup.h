// Reveals a batch of drawn artifacts or marbles one by one, and offers to draw again.
#pragma once

#include <array>
#include <vector>

#include "meta/rewards/gacha.h"
#include "meta/rewards/reveal.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

// Takes its draw, vessel, offers and number of cells from a setup, so that a concrete popup only
// has to supply these values. Build makes the cards once, and Init reuses them for each new batch
// of results.
class BatchDrawPopup : public SimplePopupDisableOnly {
public:
    Node *Image_Frame = nullptr, *AgainButtons = nullptr;

    void Init(std::vector<int> results);
    void PurchaseAgain(int index);

    void Build() override;
    void OnDisable() override;

protected:
    struct Offer {
        int product;
        const char* costLabelName;
    };
    // The draw and the texts are referred to, not copied, so they must outlive the popup.
    struct Setup {
        const Gacha& gacha;
        Vessel vessel;
        const char *headerKey, *balanceLabelName;
        std::array<Offer, 2> offers;
        int cellCount;
    };
    explicit BatchDrawPopup(const Setup& setup) : setup(setup) {}

private:
    // BuildCard fills these in; until then they are null.
    struct Card {
        Node *root = nullptr, *cell = nullptr;
        Graphic* aura = nullptr;
        TweenAnimation* pop = nullptr;
    };

    Widget BuildCard(Card& card) const;
    Sequence RevealInTurn();
    void AllowLeaving(bool allowed);

    Setup setup;
    Reveal* reveal = nullptr;
    std::vector<Card> cards;
    Label* balance = nullptr;
    std::array<Label*, 2> offerNames{}, offerCosts{};
    // In ascending order. RevealInTurn reads it across its waits, so it has to live in the popup.
    std::vector<int> sortingResultIndex;
    int bestGrade = 0;
    SequenceHandle revealing;
};

class GachaMultipleRewardPopup : public BatchDrawPopup {
public:
    GachaMultipleRewardPopup();
};

class MarbleGachaMultipleRewardPopup : public BatchDrawPopup {
public:
    MarbleGachaMultipleRewardPopup();
};

}  // namespace mirelo
