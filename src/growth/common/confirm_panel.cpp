#include "growth/common/confirm_panel.h"

#include "core/sound_manager.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

Widget ConfirmPanel::Of(Field<ConfirmPanel> field, std::string_view titleKey, Widget content) {
    Widget panel = Embed(field).Cover().Hidden();
    kit::Dialog(panel.node(), titleKey, std::move(content));
    return panel;
}

void ConfirmPanel::Open() {
    node().SetActive(true);
    PopupManager::Instance().AddOpenPopupStack(node());
    SoundManager::Instance().PlayFX("PopupOpen");
}

// It also closes with the popup around it, and must not come back with that.
void ConfirmPanel::OnDisable() {
    SimplePopupDisableOnly::OnDisable();
    Close();
}

}  // namespace mirelo
