/*
 * Reads the CSV files of a folder into one table and answers lookups from it in the chosen
 * language. The game's own table is read on first use and then shared by reference, so changing
 * the language moves only an index. A fault in a file throws and leaves no half-read table behind.
 */
#include "engine/text/localization.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/files.h"

namespace mirelo {
namespace {

// Derived from the language codes, so the only header accepted is `key,en,ko,ja,zh-Hant`.
constexpr auto kHeader = [] {
    std::array<std::string_view, kLanguages.size() + 1> header{"key"};
    std::ranges::copy(kLanguageCodes, header.begin() + 1);
    return header;
}();

std::string WithLineBreaks(std::string cell) {
    for (std::size_t at = 0; (at = cell.find("\\n", at)) != cell.npos;) cell.replace(at, 2, "\n");
    return cell;
}

void AddTexts(const std::filesystem::path& file, TextTable& texts) {
    CsvRows rows = ReadCsv(file);
    if (rows.empty() || !std::ranges::equal(rows.front(), kHeader)) {
        throw std::runtime_error(fmt::format("{}: the header must be {}", file.string(), fmt::join(kHeader, ",")));
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        std::vector<std::string>& row = rows[i];
        const auto fault = [&](std::string_view what) {
            return std::runtime_error(fmt::format("{}, row {}: the key '{}' {}", file.string(), i + 1, row[0], what));
        };
        if (row.size() != kHeader.size()) {
            throw fault(fmt::format("has {} texts instead of {}", row.size() - 1, kLanguages.size()));
        }
        // A repeated key fails even across files, since all of them fill the same table.
        const auto [entry, added] = texts.try_emplace(row[0]);
        if (!added) throw fault("is already defined");
        // The width check above guarantees as many cells here as the fixed array holds.
        std::transform(std::move_iterator(row.begin() + 1), std::move_iterator(row.end()), entry->second.begin(),
                       WithLineBreaks);
    }
}

const TextTable& GameTexts() {
    static const TextTable texts = ReadTexts(AssetDirectory() / "text");
    return texts;
}

}  // namespace

TextTable ReadTexts(const std::filesystem::path& folder) {
    TextTable texts;
    for (const auto& file : ListFiles(folder, ".csv")) AddTexts(file, texts);
    return texts;
}

Localization::Localization() : texts(GameTexts()) {}

const std::string* Localization::Find(std::string_view key) const {
    const auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second[language];
}

void Localization::SetLanguage(std::string_view name) {
    const auto found = std::ranges::find(kLanguages, name);
    const std::size_t chosen = found == kLanguages.end() ? 0 : found - kLanguages.begin();
    if (chosen == language) return;
    // Index and revision are set before the signal, so that its listeners already read the new
    // language.
    language = chosen;
    ++revision;
    languageChanged();
}

}  // namespace mirelo
