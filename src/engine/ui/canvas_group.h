// Switches for a whole subtree that leave it live.
#pragma once

#include "engine/draw/visual.h"

namespace mirelo {

// At alpha 0 its subtree does not hear the pointer either.
class CanvasGroup : public Visual {
public:
    bool interactable = true;
    bool blocksPointer = true;

    float Alpha() const { return node().opacity; }
    void SetAlpha(float alpha) { node().opacity = alpha; }

    void Modify(ViewState& state) override {
        state.interactable &= interactable;
        state.hearsPointer &= blocksPointer && Alpha() > 0;
    }
};

// While it is not shown, its subtree runs on but is neither drawn nor touched.
class Canvas : public Visual {
public:
    bool shown = true;

    void Modify(ViewState& state) override { state.drawn &= shown; }
};

// Cuts its subtree off at its node's rectangle.
class Mask : public Visual {
public:
    void Modify(ViewState& state) override {
        state.clip = state.clip.Intersect(state.transform.Apply(node().LocalRect()));
    }
};

}  // namespace mirelo
