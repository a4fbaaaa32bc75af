/*
 * Reads the player's quest number and pushes the matching state into the lobby's quest slot: the
 * current quest with its done flag, or the finished state once the number passes maxQuest. The
 * number must therefore be advanced before Init is called.
 */
#include "meta/quests/quest_manager.h"

#include "data/data_table_manager.h"
#include "meta/quests/quest_slot.h"
#include "player/user_data_manager.h"
#include "shell/lobby/lobby.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

bool QuestsRemain() {
    return UserDataManager::Instance().Quest() <= GameRule::maxQuest;
}

}  // namespace

void QuestManager::Init() {
    QuestSlot& slot = *MainScene::Instance().Lobby->QuestSlot;
    if (QuestsRemain()) {
        slot.Init(UserDataManager::Instance().Quest(), QuestChecker());
    } else {
        slot.MaxInit();
    }
}

void QuestManager::ProgressUpdate() {
    if (QuestsRemain()) Init();
}

bool QuestManager::QuestChecker() {
    const UserDataManager& user = UserDataManager::Instance();
    const QuestTableData* quest = DataTableManager::Instance().QuestTableDic.Find(user.Quest());
    // Strictly less: a quest for stage 10 is done once the last stage is 11. A quest without a
    // row, or of another type, is never done.
    return quest && quest->type == "clearStage" && quest->parameter0 < user.LastStage();
}

}  // namespace mirelo
