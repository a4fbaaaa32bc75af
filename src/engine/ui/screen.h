// Fits the portrait canvas into the window: 1440 units wide, from 16:9 to 21:9, and letterboxed outside that.
#pragma once

#include <utility>

#include "engine/base/geometry.h"
#include "engine/base/service.h"

namespace mirelo {

inline constexpr float kCanvasWidth = 1440, kCanvasHeight = 2560, kTallestCanvasHeight = 3360;

class Screen : public Service<Screen> {
public:
    Screen() { Resize({540, 960}); }

    // `unsafeEdges`, in pixels, are what notches and system bars cover.
    void Resize(glm::ivec2 pixels, Insets unsafeEdges = {});

    Vec2 CanvasSize() const { return canvasSize; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    Rect CanvasInPixels() const { return Rect::Around(Vec2(pixelSize) / 2.f, canvasSize * pixelsPerUnit); }
    Vec2 ToCanvas(Vec2 pixel) const { return (pixel - CanvasInPixels().min) / pixelsPerUnit; }
    Rect SafeArea() const { return safeArea; }  // on the canvas

    // While this is on, the window draws only after RequestPicture, or when the system needs it to.
    bool drawsOnlyOnRequest = false;
    void RequestPicture() { pictureRequested = true; }
    bool TakePictureRequest() { return std::exchange(pictureRequested, false) || !drawsOnlyOnRequest; }

private:
    glm::ivec2 pixelSize;
    Vec2 canvasSize;
    float pixelsPerUnit;
    Rect safeArea;
    bool pictureRequested = false;
};

}  // namespace mirelo
