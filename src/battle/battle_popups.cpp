#include "battle/display/stage_info_popup.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void PopupManager::Show_StageInfoPopup() {
    // OPEN(GameManager): if (!GameManager::Instance().isNormalPlaying) return;
    StageInfoPopup& popup = Reused(_StageInfoPopup);
    popup.Init();
    Opened(popup);
}

}  // namespace mirelo
