/*
 * Lays out a cell over a strip that serves as either a gauge or a name. CardOf binds the strip's
 * parts, and must run before ShowCount or ShowName fills them. Both write to the same label, so
 * the later call decides its text.
 */
#include "growth/slots/counted_row.h"

#include "growth/slots/collectible_cell.h"
#include "shell/kit/kit.h"

namespace mirelo {

Widget CountedRow::CardOf(Widget cell) {
    return RowCard(std::move(cell), Stack(kit::Gauge(FIELD(Image_Gauge))
                                              .Height(kit::kTinyIcon)
                                              .Margin(Insets{kit::kSmallGap, 0, kit::kSmallGap, 0})
                                              .Bind(FIELD(Gauge)),
                                          kit::Caption().Bind(FIELD(Label_Count)))
                                        .Height(kit::kTinyIcon));
}

void CountedRow::ShowCount(int count, int needed) {
    Gauge->SetActive(true);
    // A count of 3 with 4 needed fills 0.75; needed must not be 0.
    Image_Gauge->fillAmount = static_cast<float>(count) / static_cast<float>(needed);
    Image_Gauge->color = count >= needed ? kit::kConfirm : kit::kInfo;
    Label_Count->SetText(Format("{0}/{1}", count, needed));
}

void CountedRow::ShowName(std::string key) {
    Gauge->SetActive(false);
    // A long name takes two lines rather than shrink.
    Label_Count->EditStyle().wraps = true;
    // The gauge's parent is the strip itself, which grows to hold the second line.
    Gauge->Parent()->EditStyle().height = 2 * kit::kTinyIcon - kit::kSmallGap;
    Label_Count->SetKey(std::move(key));
}

}  // namespace mirelo
