/*
 * Scrolls by moving the image's texture window while keeping the size it had in Awake. A node
 * without an image is switched off there.
 */
#include "core/pattern_anim.h"

namespace mirelo {

void PatternAnim::Awake() {
    rawImage = node().Get<Image>();
    if (!rawImage) return node().SetActive(false);
    width = rawImage->uvRect.Size().x;
    height = rawImage->uvRect.Size().y;
}

void PatternAnim::Update() {
    // Indexed by eDirection, so both orders must match. For `left` the window moves right, which
    // makes the picture slide left.
    static constexpr Vec2 kWays[] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    // The offset counts upward, and a picture's rows downward.
    rawImage->uvRect = {{x, -y}, {x + width, height - y}};
    const Vec2 step = kWays[static_cast<int>(direction)] * (Time::Delta() * speed);
    x += step.x;
    y += step.y;
}

}  // namespace mirelo
