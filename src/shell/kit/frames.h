// The frames of popups. Each covers the screen with a scrim; its close button, or a press beside it, switches the
// popup's node off.
#pragma once

#include "shell/kit/buttons.h"

namespace mirelo::kit {

struct FrameOptions {
    Field<Label> title;             // for a title that code sets
    Field<TweenAnimation> opening;  // it plays by itself whenever the popup is shown
    Field<Button> closeButton;
    bool closable = true;  // otherwise the content has the only way out
    bool wide = false;     // for a dialog: as wide as a sheet
};

// In the middle of the screen, as tall as its content, which is best a Column. A List in it scrolls when it must.
void Dialog(Node& root, std::string_view titleKey, Widget content, const FrameOptions& options = {});

// All of the screen below the resource bar. Let one child of its content Grow, and put a TabBar last.
void Sheet(Node& root, std::string_view titleKey, Widget content, const FrameOptions& options = {});

// Dims all that lies below and keeps the pointer from it.
Widget Scrim();

// Closes a popup as its close button does.
Action Closing(Node& root);

}  // namespace mirelo::kit
