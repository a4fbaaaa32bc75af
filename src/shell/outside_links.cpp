#include "shell/outside_links.h"

#include "core/localization_manager.h"
#include "platform/device.h"
#include "shell/kit/theme.h"
#include "shell/loading/loading_scene.h"
#include "shell/main_scene.h"

namespace mirelo {

void OpenLinkOrSay(const std::string& url) {
    // The answer may come a few frames later, on whichever scene is showing then.
    Device::Instance().OpenLink(url, [] {
        std::string message = LocalizationManager::Get("message_linkfail");
        if (MainScene* main = MainScene::Find()) return main->ShowSimpleMessage(std::move(message), kRed);
        if (LoadingScene* loading = LoadingScene::Find()) loading->ShowSimpleMessage(std::move(message), kRed);
    });
}

}  // namespace mirelo
