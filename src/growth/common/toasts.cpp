/*
 * Shows localized toasts in the main scene, red or green, and builds the price check and the
 * payment on them.
 */
#include "growth/common/toasts.h"

#include "core/localization_manager.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/theme.h"
#include "shell/main_scene.h"

namespace mirelo {

void ToastRefusal(std::string_view key) {
    MainScene::Instance().ShowSimpleMessage(LocalizationManager::Get(key), kRed);
}

void ToastSuccess(std::string_view key) {
    MainScene::Instance().ShowSimpleMessage(LocalizationManager::Get(key), kGreen);
}

bool CanPayOrSayWhy(ResType type, int price) {
    if (UserDataManager::Instance().Balance(type) >= price) return true;
    // Any type other than dust and blue coins gets the gem message, so a new currency needs its
    // own case here.
    ToastRefusal(type == ResType::Dust       ? "message_notenoughdust"
                 : type == ResType::BlueCoin ? "message_notenoughbluecoin"
                                             : "message_notenoughgem");
    return false;
}

bool PayOrRefuse(ResType type, int price) {
    // The check has already shown its toast, so callers just stop on false.
    if (!CanPayOrSayWhy(type, price)) return false;
    RewardManager::Instance().ConsumeCost(type, price);
    return true;
}

}  // namespace mirelo
