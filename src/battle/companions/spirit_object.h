// A spirit that floats behind the hero, and runs and attacks when the hero does.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace mirelo {

class Figure;

class SpiritObject : public Component {
public:
    explicit SpiritObject(int kind) : kind(kind) {}

    const int kind;  // 0 the wolf, 1 death, 2 the dragon

    void SetSpiritAnimation(std::string_view trigger);

    void Build() override;

private:
    Figure* figure = nullptr;
};

}  // namespace mirelo
