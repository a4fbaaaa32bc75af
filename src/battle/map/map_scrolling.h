// The strips that a map is made of.
#pragma once

#include "engine/draw/painter.h"

namespace mirelo {

// A tile repeated across the screen.
class MapStrip : public Visual {
public:
    explicit MapStrip(const Sprite& tile) : Background(tile) {}

    double offset = 0;  // canvas units to the left

    Rect TileBounds() const { return Background.Bounds(); }

    void Draw(Painter& painter) override;

private:
    const Sprite& Background;
};

// One parallax layer.
class MapScrolling : public MapStrip {
public:
    MapScrolling(const Sprite& tile, double speedMultiplier) : MapStrip(tile), speedMultiplier(speedMultiplier) {}

    const double speedMultiplier;  // canvas units a second while the hero runs at his base speed
    const double backMoveSpeedBuff = 50;
    bool isMove = false, isBackMove = false;

    // Slides by one frame's way.
    void Scroll(double charMoveSpeedBuff);
};

}  // namespace mirelo
