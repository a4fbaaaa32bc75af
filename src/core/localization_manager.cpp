/*
 * Passes text lookups on to the engine's Localization, and switches language in three steps: font
 * order, the language itself, then the stored choice.
 */
#include "core/localization_manager.h"

#include <spdlog/spdlog.h>

#include "core/resource_manager.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "platform/local_store.h"

namespace mirelo {

std::string LocalizationManager::Get(std::string_view key) {
    return Localize(key);
}

void LocalizationManager::SetLanguageChange(std::string_view langCode) {
    ResourceManager::Instance().SetFontFallbacks(langCode);
    Localization::Instance().SetLanguage(langCode);
    spdlog::debug("{}", langCode);
    // Stored under "Language"; code that reads the choice back must use the same key.
    LocalStore::Instance().SetString("Language", std::string(langCode));
}

}  // namespace mirelo
