// An inventory row of something that is collected in copies: a cell over a gauge of them, or in the book over a name.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class CountedRow : public Component {
public:
    int index = 0;
    Node* Gauge = nullptr;
    Graphic* Image_Gauge = nullptr;
    Label* Label_Count = nullptr;

protected:
    Widget CardOf(Widget cell);
    void ShowCount(int count, int needed);
    void ShowName(std::string key);
};

}  // namespace mirelo
