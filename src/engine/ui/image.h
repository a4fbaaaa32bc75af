// Pictures that fill their node's rectangle: a sprite, or a rounded box.
#pragma once

#include "engine/draw/painter.h"

namespace mirelo {

// A picture that can be recoloured and partly filled.
class Graphic : public Visual {
public:
    enum class Fill { Horizontal, Vertical, Radial };

    Color color;
    float fillAmount = 1;  // from the left, the bottom or clockwise from the top; beyond 0 to 1 it is empty or full
    Fill fill = Fill::Horizontal;

protected:
    float Filled() const { return fillAmount > 0 ? std::min(fillAmount, 1.f) : 0; }
    Rect FilledPart() const;  // of the unit square, for the straight fills
    // Calls `draw` with the wedges of the unit square that a radial fill covers.
    void ForEachWedge(const Rect& rect, const std::function<void(const Painter::Quad&)>& draw) const;
};

// Prefers the natural size of its sprite. With no sprite it shows nothing.
class Image : public Graphic {
public:
    enum class Mode {
        Fit,  // as large as it can be in its own proportions
        Stretch,
        Sliced,
        Tiled,
    };
    explicit Image(const Sprite* sprite = nullptr, Mode mode = Mode::Fit) : mode(mode), sprite(sprite) {}

    Mode mode;
    Blend blend = Blend::Normal;
    // For a tiled image: which part of the endlessly repeated sprite is shown. Empty means tiles of natural size.
    Rect uvRect;

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* newSprite);

    void Draw(Painter& painter) override;
    Vec2 PreferredSize(float maxWidth) override;

private:
    void DrawTiles(Painter& painter, const Rect& rect) const;

    const Sprite* sprite;
};

class Box : public Graphic {
public:
    static constexpr float kRound = 1e6f;
    explicit Box(Color fillColor, float radius = 0, float outline = 0, Color outlineColor = kBlack)
        : radius(radius), outline(outline), outlineColor(outlineColor) {
        color = fillColor;
    }

    float radius;
    float outline;  // inside the rectangle; meant for an opaque fill
    Color outlineColor;
    std::optional<Color> bottomColor;  // makes a gradient from `color` at the top

    void Draw(Painter& painter) override;
};

}  // namespace mirelo
