// Turns one CSV file into typed rows, refusing a wrong header, a cell of the wrong type and a repeated key.
#pragma once

#include <filesystem>
#include <unordered_set>

#include "data/row.h"
#include "data/table.h"
#include "engine/base/files.h"

namespace mirelo {

// `position` counts the rows below the header from 0; the message counts as a spreadsheet does.
[[noreturn]] void ThrowCellFault(std::string_view file, std::size_t position, std::string_view column,
                                 std::string_view value, std::string_view problem);

class TableReader {
public:
    // `columns` is the header that the file must have, joined by ", ".
    TableReader(const std::filesystem::path& file, std::string_view columns);

    template <class Row>
    static Table<Row> Read(const std::filesystem::path& file) {
        TableReader reader(file, Row::kColumns);
        std::vector<Row> rows(reader.cells.size() - 1);
        for (Row& row : rows) {
            row.VisitCells([&](auto&... fields) { (reader.ReadCell(fields), ...); });
            reader.EndRow(row.index);
        }
        return {reader.fileName, file.stem().string(), std::move(rows)};
    }

private:
    void ReadCell(int& field);
    void ReadCell(std::int64_t& field);
    void ReadCell(float& field);
    void ReadCell(double& field);
    void ReadCell(std::string& field);
    void ReadCell(Stat& field);
    void ReadCell(std::vector<int>& field);
    void ReadCell(std::vector<float>& field);
    void EndRow(int index);

    template <class Number>
    Number ParseNumber(std::string_view text) const;
    template <class Number>
    std::vector<Number> ParseArray(std::string_view text) const;
    std::string_view NextCell();
    [[noreturn]] void Fail(std::size_t at, std::string_view problem) const;

    std::string fileName;
    CsvRows cells;
    std::unordered_set<int> keys;
    std::size_t position = 0;
    std::size_t cellsRead = 0;
};

}  // namespace mirelo
