/*
 * Opens the menu's popups, each ending in Opened: most as a new copy, the ranking popup reused,
 * and the power-save popup switched on where it stands.
 */
#include "meta/notices/notice_popup.h"
#include "meta/options/nickname_popup.h"
#include "meta/options/option_popup.h"
#include "meta/ranking/ranking_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/power_save/power_save_mode_popup.h"

namespace mirelo {

void PopupManager::Show_SettingPopup() {
    Opened(NewCopy<OptionPopup>());
}

NicknamePopup& PopupManager::Show_NickNamePopup() {
    return Opened(NewCopy<NicknamePopup>());
}

void PopupManager::Show_RankingPopup() {
    auto& popup = Reused(_RankingPopup);
    // A reused popup may have been shown before, so it is set up anew at each opening.
    popup.Init();
    Opened(popup);
}

void PopupManager::Show_NoticePopup() {
    Opened(NewCopy<NoticePopup>());
}

void PopupManager::Show_PowerSaveModePopup() {
    PowerSaveModePopup->node().SetActive(true);
    PowerSaveModePopup->Init();
    Opened(*PowerSaveModePopup);
}

}  // namespace mirelo
