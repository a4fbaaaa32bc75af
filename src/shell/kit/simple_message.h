// The toast. A new one replaces the old at once.
#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/node.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class SimpleMessage : public Component {
public:
    Label* Label_Message = nullptr;
    TweenAnimation* Animation = nullptr;
    CanvasGroup* canvasGroup = nullptr;

    void Init(std::string message, Color color);

    void Build() override;

private:
    Sequence Show(std::string message, Color color);

    SequenceHandle _Sequence;
};

}  // namespace mirelo
