/*
 * Fills the book's tabs from the data tables. Each view sorts the indices of its table by a column
 * of its choice and passes them to Fill, which creates the rows that are lacking and sets up every
 * listed one again. This happens each time a view is enabled, so the work must be repeatable.
 */
#include "growth/book/book_views.h"

#include "data/data_table_manager.h"
#include "growth/slots/artifact_inventory_slot.h"
#include "growth/slots/item_slot.h"
#include "growth/slots/marble_inventory_slot.h"
#include "growth/slots/skill_inventory_slot.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

// The member pointer names the column to sort by, so one function serves all four row types.
template <class Row>
std::vector<int> IndicesBy(const TableDictionary<Row>& byIndex, const Table<Row>& table, int Row::*order) {
    std::vector<int> indices;
    for (const Row& row : table.dataArray) indices.push_back(row.index);
    // Ties keep the order of the table: grades 2, 1, 2 for indices 10, 11, 12 give 11, 10, 12.
    std::ranges::stable_sort(indices, {}, [&](int index) { return byIndex[index].*order; });
    return indices;
}

}  // namespace

void BookView::Build() {
    kit::List(Grid(columns).Bind(FIELD(Rows))).Into(node());
}

template <class Slot, class... Args>
void BookView::Fill(std::vector<Slot*>& slots, const std::vector<int>& indices, Args... arguments) {
    while (slots.size() < indices.size()) slots.push_back(&Instantiate<Slot>(*Rows));
    // The arguments are passed as copies and not moved, because every row needs them again.
    for (size_t i = 0; i < indices.size(); ++i) slots[i]->BookInit(indices[i], arguments...);
}

void BookView_Item::SetBookData() {
    const DataTables& tables = DataTableManager::Instance();
    Fill(BookItemSlot, IndicesBy(tables.ItemTableDic, tables.ItemTable, &ItemTableData::grade), false);
}

void BookView_Skill::SetBookData() {
    const DataTables& tables = DataTableManager::Instance();
    Fill(BookSkillSlot, IndicesBy(tables.SkillTableDic, tables.SkillTable, &SkillTableData::sortorder));
}

void BookView_Artifact::SetBookData() {
    const DataTables& tables = DataTableManager::Instance();
    Fill(BookArtifactSlot, IndicesBy(tables.ArtifactTableDic, tables.ArtifactTable, &ArtifactTableData::sortorder));
}

void BookView_Marble::SetBookData() {
    const DataTables& tables = DataTableManager::Instance();
    Fill(BookMarbleSlot, IndicesBy(tables.MarbleTableDic, tables.MarbleTable, &MarbleTableData::sortorder));
}

}  // namespace mirelo
