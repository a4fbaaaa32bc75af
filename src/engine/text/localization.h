// The game's texts in its four languages, and the language that is shown.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include <sigc++/signal.h>

#include "engine/base/service.h"

namespace mirelo {

// In the order of the columns of a text file, whose header names each by its code.
inline constexpr std::array<std::string_view, 4> kLanguages = {"English", "Korean", "Japanese",
                                                               "Chinese (Traditional)"};
inline constexpr std::array<std::string_view, kLanguages.size()> kLanguageCodes = {"en", "ko", "ja", "zh-Hant"};

struct TextKeyHash : std::hash<std::string_view> {
    using is_transparent = void;
};
using Translations = std::array<std::string, kLanguages.size()>;
using TextTable = std::unordered_map<std::string, Translations, TextKeyHash, std::equal_to<>>;

// Every CSV file of a folder. A wrong header, a row of the wrong width or a repeated key throws one readable line.
TextTable ReadTexts(const std::filesystem::path& folder);

class Localization : public Service<Localization> {
public:
    Localization();

    // The text in the current language; null for an unknown key.
    const std::string* Find(std::string_view key) const;
    const TextTable& Texts() const { return texts; }

    // A name that is not in `kLanguages` chooses English.
    void SetLanguage(std::string_view name);
    std::string_view Language() const { return kLanguages[language]; }
    // Rises at each change of language, so that a hidden label can tell that it has missed one.
    int Revision() const { return revision; }

    sigc::signal<void()> languageChanged;

private:
    const TextTable& texts;
    std::size_t language = 0;
    int revision = 0;
};

}  // namespace mirelo
