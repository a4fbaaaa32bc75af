// The clock of a boss fight. The stage is lost when it runs out.
#pragma once

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class StageClearTime : public Component {
public:
    float clearTime = 0, time = 0;
    Graphic* timeGauge = nullptr;
    Label* Label_RemainTime = nullptr;

    void Init(float value);

    void Build() override;
    void Update() override;

private:
    void Show();
};

}  // namespace mirelo
