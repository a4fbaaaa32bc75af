/*
 * Builds the field under one screen effect target: the background canvas, then the main camera
 * with its origin at the hero's feet.
 */
#include "engine/motion/camera.h"
#include "engine/motion/screen_effect.h"
#include "engine/ui/canvas_group.h"
#include "shell/main_scene.h"
#include "shell/main_screen/measures.h"

namespace mirelo {

Widget MainScene::MakeField() {
    return Widget("Field").With<ScreenEffectTarget>().Add(Embed(FIELD(Canvas_Background)),
                                                          AtHeroFeet(Embed(FIELD(MainCamera))));
}

}  // namespace mirelo
