/*
 * Shows one drawn prize. Build makes a cell of the draw's own kind, and Init looks up the prize,
 * fills the cell and the texts, and plays the reveal with that cell as its only card.
 */
#include "meta/rewards/gacha_reward_popup.h"

#include "core/color_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {

void SingleDrawPopup::Build() {
    Widget slot = PrizeCell(gacha.MakeCell());
    // Kept before the slot is moved into the stack; Init fills and pops this same node.
    cell = &slot.node();
    reveal = &node().Add<Reveal>(
        RevealParts{.vessel = vessel,
                    .header = kit::Title(keyPrefix + "_header").Named("Label_Header"),
                    .prize = Stack(std::move(slot)).Pad(kit::kMediumIcon),
                    .details = Column(kit::Heading().Bind(FIELD(Label_Grade)), kit::Banner().Bind(FIELD(Label_Des1)),
                                      kit::Body().Bind(FIELD(Label_Des2))),
                    .light = [this] { return Label_Grade->color; }});
}

void SingleDrawPopup::Init(int index) {
    const Gacha::Prize prize = gacha.PrizeOf(index);
    gacha.FillCell(*cell, index);
    Label_Grade->SetText(ColorManager::SetGradeText(prize.grade));
    // The reveal's light reads this colour too, so it is set before Play.
    Label_Grade->color = ColorManager::SetGradeColor(prize.grade);
    Label_Des1->SetKey(prize.nameKey);
    Label_Des2->SetKey(keyPrefix + "_description", Localize(prize.nameKey));
    reveal->Play({cell});
}

}  // namespace mirelo
