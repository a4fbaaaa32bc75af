/*
 * Builds the dialog for leaving the game, with one button that opens the store page and one that
 * asks the engine to quit.
 */
#include "shell/popups/exit_popup.h"

#include "engine/scene/engine.h"
#include "shell/kit/kit.h"
#include "shell/outside_links.h"

namespace mirelo {

void ExitPopup::Build() {
    kit::Dialog(node(), "exit_header",
                Column(kit::Bobbing(kit::Icon("Menu_moon", kit::kLargeIcon)), kit::Body("exit_description"),
                       Row(kit::PlainButton("exit_review").OnPress(ACTION(ButtonReview)).Grow(),
                           kit::DangerButton("exit_confirm").OnPress(ACTION(ButtonExit)).Grow()))
                    .Gap(kit::kLargeGap));
}

void ExitPopup::ButtonExit() {
    Engine::Instance().RequestQuit();
}

void ExitPopup::ButtonReview() {
    // OpenLinkOrSay tells the player of a failure, so none is handled here.
    OpenLinkOrSay(playStoreLink);
}

}  // namespace mirelo
