// The four full-screen effects. Showing an effect's node plays it once, and it hides the node again when it ends.
#pragma once

#include "engine/draw/visual.h"

namespace mirelo {

class ScreenEffect : public Visual {
public:
    enum class Kind {
        Damage,   // the edges flush red
        Shake,    // a short rattle
        Landing,  // the ground gives way and springs back
        Focus,    // a white flash, out of which the view draws back
    };
    explicit ScreenEffect(Kind kind) : kind(kind) {}

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(Painter& painter) override;

private:
    friend class ScreenEffectTarget;
    float Progress() const;
    void Move(Affine& transform) const;

    Kind kind;
    Microseconds shownAt = 0;
};

// Marks a full-screen subtree that the playing effects shake and zoom. What lies outside it stays still.
class ScreenEffectTarget : public Visual {
public:
    void Modify(ViewState& state) override;
};

}  // namespace mirelo
