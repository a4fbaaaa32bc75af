// Stands in for a pass that is not activated yet: its five conditions, and the button that activates it.
#pragma once

#include "engine/ui/widget.h"
#include "meta/passes/pass_rules.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class PassPopup;

class PassLockedSlot : public Component {
public:
    explicit PassLockedSlot(PassPopup& parent) : ParentPopup(parent) {}

    std::string type;
    PassPopup& ParentPopup;
    Label* Label_PassName = nullptr;
    std::array<Label*, pass::kConditionCount> Label_Condition{};
    std::array<Graphic*, pass::kConditionCount> Image_Gauge{};
    std::array<Node*, pass::kConditionCount> Complete{};
    bool isComplete = false;

    void Init(std::string passType);
    void ButtonActivate();

    void Build() override;

private:
    Widget ConditionRow(int condition);
    void Describe(const pass::Requirements& needs, const std::array<pass::Progress, pass::kConditionCount>& progress);

    Image* Image_Pass = nullptr;
    Graphic* activateFace = nullptr;
};

}  // namespace mirelo
