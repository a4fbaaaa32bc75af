// How the popups of the dungeons are opened.
#include "dungeon/lobby/dungeon_popup.h"
#include "dungeon/lobby/dungeon_result_popup.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void PopupManager::Show_DungeonPopup() {
    auto& popup = Reused(_DungeonPopup);
    popup.Init();
    Opened(popup);
}

void PopupManager::Show_DungeonResultPopup(const std::string& dungeon) {
    auto& popup = Reused(_DungeonResultPopup);
    popup.Init(dungeon);
    Opened(popup);
}

}  // namespace mirelo
