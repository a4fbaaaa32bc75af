// Decides whether the current guide quest is done, and keeps the lobby's quest slot up to date.
#pragma once

#include "core/scene_singleton.h"

namespace mirelo {

class QuestManager : public SceneSingleton<QuestManager> {
public:
    void Init();
    void ProgressUpdate();  // the same, while quests remain
    static bool QuestChecker();
};

}  // namespace mirelo
