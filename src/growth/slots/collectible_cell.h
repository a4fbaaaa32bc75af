// The square picture of one item, artifact, marble or skill. It is as wide as its grid column; anywhere else give it
// a Size.
#pragma once

#include <functional>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class CollectibleCell : public Component {
public:
    enum class Look {
        Normal,
        NotOwned,  // a dark silhouette
        Missing,   // a faded icon
    };

    int index = 0;
    Graphic *Image_Frame = nullptr, *Image_Grade = nullptr;
    Image *Image_Icon = nullptr, *Image_StarGrade = nullptr;
    Node *Image_Use = nullptr, *Noti = nullptr;
    TweenAnimation* ScaleAnimation = nullptr;

    void SetLook(Look look);
    void SetOwned(bool isOwned) { SetLook(isOwned ? Look::Normal : Look::NotOwned); }

protected:
    Widget Face();
    // Every fill begins here, so that nothing is left of what a pooled cell showed before.
    void Show(const Sprite* icon, Color color, int stars, bool isEquipped);
    static void ShineIfRare(kit::ShineEffect& shine, int grade);
};

// Makes `press` the button's only listener.
void SetRowPress(Button& button, std::function<void()> press);

// The card of an inventory row: a cell, with whatever describes it below.
Widget RowCard(Widget cell, Widget below);

}  // namespace mirelo
