// The words in which the rules of the tables are written: each refuses with file, row, column and value.
#pragma once

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <unordered_set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/data_tables.h"
#include "data/table_reader.h"

namespace mirelo {

// The keys that have a text in every language.
class TextKeys {
public:
    explicit TextKeys(const std::filesystem::path& folder);

    bool Contains(const std::string& key) const { return keys.contains(key); }

    // For a key that the game names by itself, without a row.
    void Require(const std::string& key) const;

private:
    std::unordered_set<std::string> keys;
};

// One cell of a loaded row. Every check returns the cell, so that checks can be chained.
template <class Value>
struct Cell {
    std::string_view file;
    std::size_t position;
    std::string_view column;
    const Value& value;

    const Cell& Is(bool sound, std::string_view problem) const {
        if (!sound) Fail(problem);
        return *this;
    }

    const Cell& Between(double least, double most) const {
        if (!All([&](double entry) { return entry >= least && entry <= most; })) {
            Fail(fmt::format("must be from {} to {}", least, most));
        }
        return *this;
    }

    const Cell& Positive() const {
        return Is(All([](auto entry) { return entry > 0; }), "must be above 0");
    }

    const Cell& NotNegative() const {
        return Is(All([](auto entry) { return entry >= 0; }), "must not be below 0");
    }

    const Cell& Entries(std::size_t count) const {
        if (value.size() != count) Fail(fmt::format("must have {} entries", count));
        return *this;
    }

    const Cell& OneOf(std::initializer_list<std::string_view> names) const {
        if (std::ranges::find(names, value) == names.end()) {
            Fail(fmt::format("must be one of: {}", fmt::join(names, ", ")));
        }
        return *this;
    }

    template <class Row>
    const Cell& KeyOf(const TableDictionary<Row>& rows) const {
        if (!All([&](int key) { return rows.Contains(key); })) Fail("names no row of " + rows.Name());
        return *this;
    }

    // The cell completes a text key.
    const Cell& Text(const TextKeys& texts, std::string_view prefix) const {
        const std::string key = fmt::format("{}{}", prefix, value);
        if (!texts.Contains(key)) Fail(fmt::format("needs the text {} in every language", key));
        return *this;
    }

private:
    static constexpr bool kIsArray =
        std::is_same_v<Value, std::vector<int>> || std::is_same_v<Value, std::vector<float>>;

    bool All(auto holds) const {
        if constexpr (kIsArray) {
            return std::ranges::all_of(value, holds);
        } else {
            return holds(value);
        }
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        if constexpr (kIsArray) {
            ThrowCellFault(file, position, column, fmt::to_string(fmt::join(value, ";")), problem);
        } else {
            ThrowCellFault(file, position, column, fmt::to_string(value), problem);
        }
    }
};

// The cell in the named column of `row`, a row of `table`; both are variables where it is used.
#define CELL(name)                                                                                \
    Cell<decltype(row.name)> {                                                                    \
        table.SheetName, static_cast<std::size_t>(&row - table.dataArray.data()), #name, row.name \
    }

template <class Row>
void RequireKeys(const TableDictionary<Row>& rows, int first, int last) {
    for (int key = first; key <= last; ++key) {
        if (!rows.Contains(key)) throw DataError(fmt::format("{}.csv, column index: no row has {}", rows.Name(), key));
    }
}

// Some row must be as `what` describes.
template <class Row>
void RequireRow(const Table<Row>& table, std::string_view what, auto matches) {
    if (std::ranges::none_of(table.dataArray, matches)) {
        throw DataError(fmt::format("{}: no row has {}", table.SheetName, what));
    }
}

// Each throws DataError at the first key, reference, length, text or icon that the game would ask for in vain. Icons
// are looked for among the game's own baked sprites, whatever the folder of the tables.
void CheckBattleTables(const DataTables& tables, const TextKeys& texts);
void CheckGrowthTables(const DataTables& tables, const TextKeys& texts);
void CheckGoalTables(const DataTables& tables, const TextKeys& texts);
void CheckIcons(const DataTables& tables);

}  // namespace mirelo
