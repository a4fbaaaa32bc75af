// Sprites that stand by their pivot at their natural size, and the tint of a whole figure.
#pragma once

#include "engine/draw/painter.h"

namespace mirelo {

class SpriteRenderer : public Visual {
public:
    explicit SpriteRenderer(const Sprite* sprite = nullptr, Color color = kWhite, Blend blend = Blend::Normal)
        : sprite(sprite), color(color), blend(blend) {}

    const Sprite* sprite;
    Color color;
    Blend blend;

    void Draw(Painter& painter) override {
        if (sprite) painter.DrawSprite(*sprite, sprite->Bounds(), color, blend);
    }
};

// Colours every sprite of its node's subtree.
class Material : public Visual {
public:
    Color tint;                         // multiplies
    Color flash = kWhite.WithAlpha(0);  // covers; alpha is the strength
    Color glow = kWhite.WithAlpha(0);   // adds; alpha is the strength
    bool grey = false;

    void Modify(ViewState& state) override {
        state.tint = state.tint * tint;
        state.grey |= grey;
        if (flash.a > 0) state.flash = flash;
        if (glow.a > 0) state.glow = glow;
    }
};

}  // namespace mirelo
