/*
 * The whole card is the button, and its two labels have no text until NoticePopup, which creates
 * the row, fills them and adds the listener.
 */
#include "meta/notices/notice_slot.h"

#include "shell/kit/kit.h"

namespace mirelo {

void NoticeSlot::Build() {
    Widget words =
        Column(kit::Body().TextAlign(0).Bind(FIELD(Label_Subject)), kit::Note().TextAlign(0).Bind(FIELD(Label_Date)));
    kit::Card(Row(kit::Icon("Menu_notice", kit::kMediumIcon), words.Gap(kit::kSmallGap).Grow(),
                  kit::Icon("Kit_right", kit::kTinyIcon)))
        .With<Button>()
        .Bind(FIELD(Button_NoticeSlot))
        .Into(node());
}

}  // namespace mirelo
