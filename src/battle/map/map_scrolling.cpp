#include "battle/map/map_scrolling.h"

namespace mirelo {

void MapScrolling::Scroll(double distance) {
    offset += distance * kCanvasUnitsPerWorldUnit * speedMultiplier;
    offset -= std::floor(offset / tile.size.x) * tile.size.x;
}

void MapScrolling::Draw(Painter& painter) {
    const Affine& toCanvas = painter.state.transform;
    const float left = toCanvas.Unapply(painter.state.clip.min).x, right = toCanvas.Unapply(painter.state.clip.max).x;
    const float width = tile.size.x, start = -width / 2 - static_cast<float>(offset);
    const Rect bounds = tile.Bounds();
    for (float x = start + std::floor((left - start) / width) * width; x < right; x += width) {
        painter.DrawSprite(tile, {{x, bounds.min.y}, {x + width, bounds.max.y}});
    }
}

}  // namespace mirelo
