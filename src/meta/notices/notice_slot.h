// One item of the list of notices.
#pragma once

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class NoticeSlot : public Component {
public:
    Label *Label_Subject = nullptr, *Label_Date = nullptr;
    Button* Button_NoticeSlot = nullptr;

    void Build() override;
};

}  // namespace mirelo
