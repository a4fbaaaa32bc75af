// One table, in its two forms: its rows in sheet order, and its rows by key. Copies share the same unchanging rows.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace mirelo {

// A fault in the game's data, as one readable line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowMissingRow(const std::string& table, int index);

template <class Row>
class Table {
public:
    Table() = default;
    Table(std::string file, std::string name, std::vector<Row> rows)
        : SheetName(std::move(file)),
          WorksheetName(std::move(name)),
          storage(std::make_shared<const std::vector<Row>>(std::move(rows))) {
        dataArray = *storage;
    }

    std::string SheetName;      // "StageTable.csv"
    std::string WorksheetName;  // "StageTable"
    std::span<const Row> dataArray;

private:
    std::shared_ptr<const std::vector<Row>> storage;
};

template <class Row>
class TableDictionary {
public:
    TableDictionary() = default;
    explicit TableDictionary(Table<Row> source) : table(std::move(source)) {
        Rows built(table.dataArray.size());
        for (const Row& row : table.dataArray) built.emplace(row.index, &row);
        rows = std::make_shared<const Rows>(std::move(built));
    }

    // Null when there is no such row.
    const Row* Find(int index) const {
        const auto found = rows->find(index);
        return found == rows->end() ? nullptr : found->second;
    }

    // Throws DataError when there is no such row.
    const Row& operator[](int index) const {
        const Row* row = Find(index);
        if (!row) ThrowMissingRow(Name(), index);
        return *row;
    }

    const std::string& Name() const { return table.WorksheetName; }
    bool Contains(int index) const { return Find(index) != nullptr; }
    int Count() const { return static_cast<int>(rows->size()); }

private:
    using Rows = std::unordered_map<int, const Row*>;

    Table<Row> table;
    std::shared_ptr<const Rows> rows = std::make_shared<const Rows>();
};

}  // namespace mirelo
