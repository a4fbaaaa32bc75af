// What makes a node a popup: it leaves the stack when it is switched off. Derive from one of the two, or add one to a
// panel that has no logic of its own. An override of OnDisable must call the base's.
#pragma once

#include "engine/scene/node.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

// Stays when it closes, to be shown again.
class SimplePopupDisableOnly : public Component {
public:
    bool closesOnBackKey = true;

    void Close() { node().SetActive(false); }

    void OnDisable() override;
};

// Is destroyed when it closes.
class SimplePopup : public SimplePopupDisableOnly {
public:
    void OnDisable() override;
};

}  // namespace mirelo
