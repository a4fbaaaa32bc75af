/*
 * Repeats a tile across the visible width and slides the parallax layers by changing the offset
 * that the drawing starts from.
 */
#include "battle/map/map_scrolling.h"

namespace mirelo {

void MapStrip::Draw(Painter& painter) {
    const Affine& toCanvas = painter.state.transform;
    const float left = toCanvas.Unapply(painter.state.clip.min).x, right = toCanvas.Unapply(painter.state.clip.max).x;
    const float width = Background.size.x, start = -width / 2 - static_cast<float>(std::fmod(offset, width));
    const Rect bounds = Background.Bounds();
    // Starts at the last tile edge at or before the left border: with width 100, offset 250 and
    // left -330, `start` is -100 and x begins at -400.
    for (float x = start + std::floor((left - start) / width) * width; x < right; x += width) {
        painter.DrawSprite(Background, {{x, bounds.min.y}, {x + width, bounds.max.y}});
    }
}

void MapScrolling::Scroll(double charMoveSpeedBuff) {
    if (isMove) offset += speedMultiplier * charMoveSpeedBuff * Time::Delta();
    if (isBackMove) offset -= speedMultiplier * backMoveSpeedBuff * Time::Delta();
}

}  // namespace mirelo
