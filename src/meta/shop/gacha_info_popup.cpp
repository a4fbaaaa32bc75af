/*
 * Lists the prizes of a draw with their chances, which are worked out from the weights when the
 * popup starts. Each prize gets one row, instantiated under Rows and then filled from outside.
 */
#include "meta/shop/gacha_info_popup.h"

#include "core/color_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {

void GachaProbSlot::Build() {
    kit::Card(Row(kit::Cell({.grade = FIELD(Image_Grade), .icon = FIELD(Image_Icon)}).Size(kit::kMediumIcon),
                  kit::Entry(kit::Line().Bind(FIELD(Label_Name)), kit::Line().Bind(FIELD(Label_Probability))).Grow()))
        .Pad(Insets{kit::kSmallGap, kit::kSmallGap, kit::kLargeGap, kit::kSmallGap})
        .Into(node());
}

void OddsPopup::Build() {
    kit::Dialog(node(), "gachainfo_header",
                Column(kit::Note("gachainfo_description"), kit::List(Column().Gap(kit::kSmallGap).Bind(FIELD(Rows)))),
                {.wide = true});
}

void OddsPopup::UpdateGachaProbInfo() {
    const std::vector<Gacha::Prize> prizes = gacha.Prizes();
    int sum = 0;
    // Weights need no fixed total, since each chance is a share of this sum: weights of 1, 3 and 6
    // give 0.1, 0.3 and 0.6.
    for (const Gacha::Prize& prize : prizes) sum += prize.weight;

    // Without this a second call would list the prizes twice.
    Rows->DestroyChildren();
    for (const Gacha::Prize& prize : prizes) {
        auto& row = Instantiate<GachaProbSlot>(*Rows);
        const Color color = ColorManager::SetGradeColor(prize.grade);
        row.Image_Icon->SetSprite(FindSprite(prize.sprite));
        row.Image_Grade->color = color;
        row.Label_Name->SetText(Format(nameFormat, Localize(prize.nameKey), ColorManager::SetGradeText(prize.grade)));
        row.Label_Name->color = color.Mixed(kit::kText, 0.5f);
        // The casts keep the fraction; in whole numbers 3 out of 10 would come to 0.
        row.Label_Probability->SetText(
            Format(chanceFormat, static_cast<float>(prize.weight) / static_cast<float>(sum)));
    }
}

}  // namespace mirelo
