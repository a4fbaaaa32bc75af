/*
 * Works out the canvas size, its scale and the safe area whenever the window changes.
 */
#include "engine/ui/screen.h"

namespace mirelo {

void Screen::Resize(glm::ivec2 pixels, Insets unsafeEdges) {
    pixelSize = {std::max(1, pixels.x), std::max(1, pixels.y)};
    const Vec2 size = pixelSize;
    canvasSize = {kCanvasWidth, std::clamp(kCanvasWidth * size.y / size.x, kCanvasHeight, kTallestCanvasHeight)};
    pixelsPerUnit = std::min(size.x / canvasSize.x, size.y / canvasSize.y);
    const Rect safe = Rect{{0, 0}, size}.Inset(unsafeEdges);
    // ToCanvas reads `canvasSize` and `pixelsPerUnit`, so both must be set before this.
    safeArea = Rect{ToCanvas(safe.min), ToCanvas(safe.max)}.Intersect({{0, 0}, canvasSize});
    RequestPicture();
}

}  // namespace mirelo
