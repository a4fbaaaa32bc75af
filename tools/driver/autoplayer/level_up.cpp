/*
 * Presses the lobby's level-up button once, if it is interactable.
 */
#include "driver/autoplayer/habits.h"
#include "shell/main_scene.h"

namespace mirelo::autoplay {

void LevelUp(Hands& hands) {
    if (MainScene::Instance().Lobby->Button_LevelUp->interactable) hands.Open(&Lobby::Button_LevelUp);
}

}  // namespace mirelo::autoplay
