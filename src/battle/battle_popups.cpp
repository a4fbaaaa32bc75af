/*
 * Fills the reused stage info popup and then opens it, but does nothing outside normal play.
 */
#include "battle/display/stage_info_popup.h"
#include "battle/stage/game_manager.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void PopupManager::Show_StageInfoPopup() {
    if (!GameManager::Instance().isNormalPlaying) return;
    StageInfoPopup& popup = Reused(_StageInfoPopup);
    popup.Init();
    Opened(popup);
}

}  // namespace mirelo
