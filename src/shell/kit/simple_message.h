// The toast. A new one replaces the old at once.
#pragma once

#include <span>
#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

// Marks what a toast must leave readable while it is shown: a popup's title, a name just given, a banner, a bubble.
class KeptClearOfToasts : public Component {};
// Marks what a toast had better not cover when there is room elsewhere: the window of the top popup.
class RatherClearOfToasts : public Component {};

// Where the top of a toast stands: at `usual` when that covers none of `keepClear`, else at the nearest place that
// covers none, `gap` away from them and within `room`. With no such place it stays where it usually does. Where it can,
// it also keeps clear of `ratherClear`.
float ToastTop(const Rect& room, const Rect& usual, std::span<const Rect> keepClear, std::span<const Rect> ratherClear,
               float gap);

class SimpleMessage : public Component {
public:
    Label* Label_Message = nullptr;
    TweenAnimation* Animation = nullptr;
    CanvasGroup* canvasGroup = nullptr;

    void Init(std::string message, Color color);

    void Build() override;

private:
    Sequence Show(std::string message, Color color);
    void Place();

    SequenceHandle _Sequence;
};

}  // namespace mirelo
