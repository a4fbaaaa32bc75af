/*
 * Opens the book and rebirth popups for the popup manager. The book goes through Reused, while
 * each rebirth popup is requested as a new copy. Only the main rebirth popup has a condition, the
 * stage reached, and a player who falls short gets a message instead.
 */
#include "battle/stage/game_manager.h"
#include "core/localization_manager.h"
#include "data/data_table_manager.h"
#include "growth/book/book_popup.h"
#include "growth/rebirth/rebirth_popup.h"
#include "growth/rebirth/rebirth_show_popup.h"
#include "growth/rebirth/rebirth_start_reward_popup.h"
#include "player/user_data_manager.h"
#include "shell/main_scene.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void PopupManager::Show_BookPopup() {
    Opened(Reused(_BookPopup));
}

void PopupManager::Show_RebirthPopup() {
    const int grade = UserDataManager::Instance().RebirthMaxGrade();
    const int needed = DataTableManager::Instance().RebirthTableDic[grade].minrebirthstage;
    // The stage needed depends on the highest grade held. If it is 50, stage 49 is turned away and
    // stage 50 passes.
    if (GameManager::Instance().stage < needed) {
        MainScene::Instance().ShowSimpleMessage(LocalizationManager::Get("message_notenoughrebirthstage", needed),
                                                kWhite);
        return;
    }
    auto& popup = NewCopy<RebirthPopup>();
    // Init fills the popup before it is announced as opened.
    popup.Init();
    Opened(popup);
}

void PopupManager::Show_RebirthShow() {
    Opened(NewCopy<RebirthShowPopup>());
}

void PopupManager::Show_RebirthStartRewardPopup() {
    Opened(NewCopy<RebirthStartRewardPopup>());
}

}  // namespace mirelo
