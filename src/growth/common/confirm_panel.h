// A dialog inside a popup that asks before something is paid for. While it is open it stands on the popup stack, so
// the back key closes it first. Put it into the popup's node after the popup's own frame:
//
//     ConfirmPanel::Of(FIELD(EvolutionPopup), "evolution_header", Column(...)).Into(node());
#pragma once

#include "engine/ui/widget.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

class ConfirmPanel : public SimplePopupDisableOnly {
public:
    static Widget Of(Field<ConfirmPanel> field, std::string_view titleKey, Widget content);

    void Open();

    void OnDisable() override;
};

}  // namespace mirelo
