/*
 * Gathers the usable text keys from a folder's CSV files once, so that later checks need only a
 * set lookup.
 */
#include "data/table_checker.h"

namespace mirelo {

TextKeys::TextKeys(const std::filesystem::path& folder) {
    constexpr std::size_t kKeyAndLanguages = 5;
    for (const auto& file : ListFiles(folder, ".csv")) {
        for (auto& row : ReadCsv(file)) {
            // A missing translation makes the key count as absent.
            const bool complete = row.size() == kKeyAndLanguages && std::ranges::none_of(row, &std::string::empty);
            if (complete) keys.insert(std::move(row.front()));
        }
    }
}

void TextKeys::Require(const std::string& key) const {
    if (!Contains(key)) throw DataError(fmt::format("the text {} is needed in every language", key));
}

}  // namespace mirelo
