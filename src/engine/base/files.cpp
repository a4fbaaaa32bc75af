/*
 * Finds the assets from the place of the running program, and reads files whole into memory.
 * ReadCsv takes its text from ReadFile and hands it to a C parser, whose callbacks fill the rows
 * through a plain pointer.
 */
#include "engine/base/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <csv.h>
#include <fmt/format.h>

namespace mirelo {

const std::filesystem::path& AssetDirectory() {
    // A program at /x/bin/game gives /x/assets. It is worked out at the first call and then kept.
    static const auto directory = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
    return directory;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    if (error) throw std::runtime_error(fmt::format("cannot read the folder {}", folder.string()));
    // A directory is listed in no particular order.
    std::ranges::sort(files);
    return files;
}

CsvRows ReadCsv(const std::filesystem::path& file) {
    const std::string content = ReadFile(file);
    // The last row is the one being filled, so there has to be one before the first cell arrives.
    CsvRows rows(1);
    const auto onCell = [](void* cell, size_t size, void* data) {
        auto& row = static_cast<CsvRows*>(data)->back();
        row.push_back(size ? std::string(static_cast<const char*>(cell), size) : std::string());
    };
    const auto onRow = [](int, void* data) {
        auto& all = *static_cast<CsvRows*>(data);
        // Read before the new row is added, since back() is then the new, empty one.
        const size_t width = all.back().size();
        all.emplace_back().reserve(width);
    };

    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    // The parser would otherwise trim the blanks around unquoted cells.
    csv_set_space_func(&parser, [](unsigned char) { return 0; });
    // csv_parse stops short at an error, and csv_fini finishes a last row that has no line break.
    const bool sound = csv_parse(&parser, content.data(), content.size(), onCell, onRow, &rows) == content.size() &&
                       csv_fini(&parser, onCell, onRow, &rows) == 0;
    csv_free(&parser);
    if (!sound) throw std::runtime_error(fmt::format("{}, row {}: a misplaced quote", file.string(), rows.size()));
    // Each finished row opened another, so the last one is empty: a file of two rows has three
    // here.
    rows.pop_back();
    return rows;
}

}  // namespace mirelo
