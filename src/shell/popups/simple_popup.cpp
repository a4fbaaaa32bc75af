/*
 * Switching a popup off takes it from the current stack, if there is one, and a SimplePopup then
 * destroys its node as well.
 */
#include "shell/popups/simple_popup.h"

#include "shell/popups/popup_stack.h"

namespace mirelo {

void SimplePopupDisableOnly::OnDisable() {
    if (PopupStack* stack = PopupStack::Current()) stack->RemoveCurrentPopupStack(node());
}

void SimplePopup::OnDisable() {
    SimplePopupDisableOnly::OnDisable();
    node().Destroy();
}

}  // namespace mirelo
