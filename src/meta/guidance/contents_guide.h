// The lobby's hint of what unlocks next.
#pragma once

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class ContentsGuide : public Component {
public:
    Label* Label_Guide = nullptr;

    void Init();

    void Build() override;
};

}  // namespace mirelo
