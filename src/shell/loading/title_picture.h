// The loading scene's landscape: the hero on a hill at sunrise, under drifting clouds.
#pragma once

#include "engine/scene/node.h"

namespace mirelo {

class TitlePicture : public Component {
public:
    static constexpr Vec2 kLogoPlace{0, -740};  // from the centre of the screen, like everything in the picture

    void Build() override;
};

}  // namespace mirelo
