// Scrolls the tiled image on its node without end.
#pragma once

#include "engine/ui/image.h"

namespace mirelo {

class PatternAnim : public Component {
public:
    enum class eDirection { left, leftAndTop, top, rightAndTop, right, rightAndBottom, bottom, leftAndBottom };
    explicit PatternAnim(eDirection direction, float speed = 1) : speed(speed), direction(direction) {}

    float speed;  // tiles a second
    eDirection direction;

    void Awake() override;
    void OnEnable() override { x = y = 0; }
    void Update() override;

private:
    Image* rawImage = nullptr;
    float x = 0, y = 0, width = 0, height = 0;
};

}  // namespace mirelo
