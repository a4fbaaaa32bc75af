// The game's texts and the choice of their language.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/format.h"

namespace mirelo {

class LocalizationManager {
public:
    // A key without a text comes back as it is.
    static std::string Get(std::string_view key);
    // The same, with the arguments put in the text's placeholders.
    template <class First, class... Rest>
    static std::string Get(std::string_view key, const First& first, const Rest&... rest) {
        return Format(Get(key), first, rest...);
    }

    // `langCode` is "English", "Korean", "Japanese" or "Chinese (Traditional)". The choice is stored.
    static void SetLanguageChange(std::string_view langCode);
};

}  // namespace mirelo
