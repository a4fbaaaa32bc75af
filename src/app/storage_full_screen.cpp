/*
 * Shows a dialog in a window that has no running game behind it, using an engine that lives only
 * as long as the notice.
 */
#include "app/storage_full_screen.h"

#include "core/resource_manager.h"
#include "engine/draw/window.h"
#include "engine/scene/engine.h"
#include "engine/text/localization.h"
#include "shell/kit/kit.h"

namespace mirelo {

void BuildStorageFullNotice(Node& scene, std::string_view language) {
    // Fonts and language are set before the dialog is built, because its texts are given as keys.
    ResourceManager::Instance().SetFontFallbacks(language);
    Localization::Instance().SetLanguage(language);
    const Action quit{"ButtonQuit", [] { Engine::Instance().RequestQuit(); }};
    kit::Dialog(scene, "storagefull_header",
                Column(kit::Icon("Menu_warning", kit::kLargeIcon).AlignX(0.5f), kit::Body("storagefull_description"),
                       kit::MainButton("exit_confirm").OnPress(quit))
                    .Gap(kit::kLargeGap),
                {.closable = false});
}

void ShowStorageFullNotice(Window& window, std::string_view language) {
    // When main calls this, the failed Game has already been unwound, its engine included.
    Engine engine;
    BuildStorageFullNotice(engine.Scene(), language);
    window.Run();
}

}  // namespace mirelo
