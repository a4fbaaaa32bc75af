/*
 * Compares the user's data with the last frame's and notes each change once. Best and rebirths
 * start from the present values, so earlier progress is not noted.
 */
#include "driver/autoplayer/diary.h"

#include "driver/autoplayer/habits.h"
#include "engine/scene/engine.h"
#include "shell/main_scene.h"

namespace mirelo::autoplay {

Diary::Diary() : best(User().AchMaxStage()), rebirths(User().RebirthCount()) {
    Engine::Instance().frameEnded.connect(sigc::mem_fun(*this, &Diary::Watch));
}

void Diary::Watch() {
    const auto changed = [](auto& last, auto now) { return std::exchange(last, now) != now; };
    const UserDataManager& user = User();
    if (changed(rebirths, user.RebirthCount())) Note("rebirth", user.RebirthMaxGrade());
    if (changed(best, user.AchMaxStage())) Note("best", best);
    if (changed(stage, user.LastStage())) {
        Note("stage", stage);
        lossesInARow = 0;
    }
    const MainScene* scene = MainScene::Find();
    // The flag changes both ways, but only its turning on is a loss, however many frames it stays
    // on.
    if (changed(isDefeated, scene && scene->SplashDefeated->IsActive()) && isDefeated) {
        Note("loss", stage);
        ++lossesInARow;
    }
}

}  // namespace mirelo::autoplay
