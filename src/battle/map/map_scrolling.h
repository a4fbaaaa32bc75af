// One layer of a map: a tile repeated across the screen, which slides by its share of what the hero runs.
#pragma once

#include "engine/draw/painter.h"

namespace mirelo {

class MapScrolling : public Visual {
public:
    MapScrolling(const Sprite& tile, float speedMultiplier) : tile(tile), speedMultiplier(speedMultiplier) {}

    // `distance` is in world units; a negative one slides the layer back.
    void Scroll(double distance);
    double Offset() const { return offset; }  // canvas units to the left, less than one tile
    Rect TileBounds() const { return tile.Bounds(); }

    void Draw(Painter& painter) override;

private:
    const Sprite& tile;
    float speedMultiplier;
    double offset = 0;
};

}  // namespace mirelo
