// Where the assets are, and how whole files and CSV files are read. Every failure throws one readable line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo {

// `assets/` beside the program's `bin/`, whatever the working directory is.
const std::filesystem::path& AssetDirectory();

std::string ReadFile(const std::filesystem::path& file);

// The files directly in a folder that have the extension (".csv"), sorted by name.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);

// Rows of cells, the header included. Spaces in cells are kept.
using CsvRows = std::vector<std::vector<std::string>>;
CsvRows ReadCsv(const std::filesystem::path& file);

}  // namespace mirelo
