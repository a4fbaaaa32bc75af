/*
 * Reads the tables, indexes them by key and checks them before handing them out. Reading and
 * indexing both expand MIRELO_TABLES, so a name added there is covered by both.
 */
#include "data/data_tables.h"

#include "data/table_checker.h"
#include "data/table_reader.h"

namespace mirelo {

DataTables DataTables::Load(const std::filesystem::path& assets) {
    DataTables tables;
#define MIRELO_READ_TABLE(Name) tables.Name = TableReader::Read<Name##Data>(assets / "tables" / #Name ".csv");
    MIRELO_TABLES(MIRELO_READ_TABLE)
#undef MIRELO_READ_TABLE
    tables.DataTableToDictionary();

    const TextKeys texts(assets / "text");
    // The checks look keys up in the dictionaries, so these must be filled by now.
    CheckBattleTables(tables, texts);
    CheckGrowthTables(tables, texts);
    CheckGoalTables(tables, texts);
    CheckIcons(tables);
    return tables;
}

const DataTables& DataTables::Shared() {
    // If Load throws, the static stays uninitialized and the next call loads again.
    static const DataTables tables = Load(AssetDirectory());
    return tables;
}

void DataTables::DataTableToDictionary() {
#define MIRELO_INDEX_TABLE(Name) Name##Dic = TableDictionary(Name);
    MIRELO_TABLES(MIRELO_INDEX_TABLE)
#undef MIRELO_INDEX_TABLE
}

}  // namespace mirelo
