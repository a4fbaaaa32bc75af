/*
 * The constructor loads the file and checks its header; `position` and `cellsRead` then form a
 * cursor over the cells below it. The ReadCell overloads take cells through NextCell, which moves
 * the cursor along the row, and EndRow checks the row's length and key before going on to the
 * next. Cells must therefore be read in header order, with EndRow after the last one of a row.
 * Faults found on the way are thrown as a DataError that quotes the cell.
 */
#include "data/table_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace mirelo {
namespace {

// An empty text gives no pieces, while a separator at the end gives an empty last one: "1;2;"
// splits into "1", "2" and "". The pieces are views into `text` and last only as long as its
// characters.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    if (text.empty()) return pieces;
    pieces.reserve(std::ranges::count(text, separator.front()) + 1);
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view At(const auto& cells, std::size_t at) {
    return at < cells.size() ? std::string_view(cells[at]) : std::string_view();
}

}  // namespace

void ThrowCellFault(std::string_view file, std::size_t position, std::string_view column, std::string_view value,
                    std::string_view problem) {
    throw DataError(fmt::format("{}, row {}, column {}: \"{}\" {}", file, position + 2, column, value, problem));
}

TableReader::TableReader(const std::filesystem::path& file, std::string_view columns)
    : fileName(file.filename().string()), cells(ReadCsv(file)) {
    // Keeps `front()` valid for an empty file, which then counts as a header without columns.
    if (cells.empty()) cells.emplace_back();
    const auto& header = cells.front();
    const auto expected = Split(columns, ", ");
    // Runs to the longer list, so that both a missing and a surplus column are caught: a fourth
    // column where three are expected "should be absent".
    for (std::size_t at = 0; at < std::max(header.size(), expected.size()); ++at) {
        if (at < expected.size() && At(header, at) == expected[at]) continue;
        throw DataError(fmt::format("{}, row 1, column {}: \"{}\" should be {}", fileName, at + 1, At(header, at),
                                    at < expected.size() ? expected[at] : "absent"));
    }
}

template <class Number>
Number TableReader::ParseNumber(std::string_view text) const {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // NextCell has already stepped past the cell, hence the `- 1`.
    if (error == std::errc::result_out_of_range) Fail(cellsRead - 1, "is out of the column's range");
    // An empty text gives an error code, "12a" stops early, and "inf" or "nan", which from_chars
    // accepts for floating types, fails the last test.
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        Fail(cellsRead - 1, std::is_integral_v<Number> ? "is not a whole number" : "is not a number");
    }
    return number;
}

// An empty cell gives an empty array, but "1;;2" fails on its empty entry.
template <class Number>
std::vector<Number> TableReader::ParseArray(std::string_view text) const {
    const auto entries = Split(text, ";");
    std::vector<Number> numbers;
    numbers.reserve(entries.size());
    for (const std::string_view entry : entries) numbers.push_back(ParseNumber<Number>(entry));
    return numbers;
}

void TableReader::ReadCell(int& field) {
    field = ParseNumber<int>(NextCell());
}

void TableReader::ReadCell(std::int64_t& field) {
    field = ParseNumber<std::int64_t>(NextCell());
}

void TableReader::ReadCell(float& field) {
    field = ParseNumber<float>(NextCell());
}

void TableReader::ReadCell(double& field) {
    field = ParseNumber<double>(NextCell());
}

void TableReader::ReadCell(std::string& field) {
    field = NextCell();
}

void TableReader::ReadCell(Stat& field) {
    const auto stat = ParseStat(NextCell());
    if (!stat) Fail(cellsRead - 1, "is not a stat");
    field = *stat;
}

void TableReader::ReadCell(std::vector<int>& field) {
    field = ParseArray<int>(NextCell());
}

void TableReader::ReadCell(std::vector<float>& field) {
    field = ParseArray<float>(NextCell());
}

void TableReader::EndRow(int index) {
    // Both checks come before `position` moves, because Fail quotes the current row.
    if (cells[position + 1].size() > cellsRead) Fail(cellsRead, "stands after the last column");
    if (!keys.insert(index).second) Fail(0, "is the key of an earlier row");
    ++position;
    cellsRead = 0;
}

std::string_view TableReader::NextCell() {
    const auto& row = cells[position + 1];
    if (cellsRead == row.size()) Fail(cellsRead, "is missing: the row ends early");
    return row[cellsRead++];
}

void TableReader::Fail(std::size_t at, std::string_view problem) const {
    const auto& header = cells.front();
    // A cell past the header has no column name, so its number, counted from 1, stands in.
    const std::string column = at < header.size() ? header[at] : std::to_string(at + 1);
    ThrowCellFault(fileName, position, column, At(cells[position + 1], at), problem);
}

}  // namespace mirelo
