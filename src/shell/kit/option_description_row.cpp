/*
 * Lays out a fixed tag and an effect text that takes the remaining width. Build fills the three
 * fields, so set texts and colour after it.
 */
#include "shell/kit/option_description_row.h"

#include "shell/kit/basics.h"

namespace mirelo {

void OptionDescriptionRow::Build() {
    Row(kit::Rounded(kWhite, Box::kRound)
            .Bind(FIELD(Image_Grade))
            .Size(250, 62)
            .Pad(16, 0)
            .Add(kit::Caption().Bind(FIELD(Label_Grade))),
        kit::Line().Bind(FIELD(Label_OptionEffect)).TextAlign(0).Grow())
        .Into(node());
}

}  // namespace mirelo
