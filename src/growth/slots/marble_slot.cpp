/*
 * Draws a marble with its stars taken from one of three sources. Init uses the owned level,
 * DummyInit the level it is given, and BookInit the registered level. All pass through ShowMarble,
 * which turns the shine off, so DummyInit has to start it afterwards.
 */
#include "growth/slots/marble_slot.h"

#include "core/color_manager.h"
#include "core/resource_manager.h"
#include "data/data_table_manager.h"
#include "growth/common/equip_slots.h"
#include "growth/slots/book_entries.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {

int MarbleGrade(int marbleIndex) {
    return DataTableManager::Instance().MarbleTableDic[marbleIndex].grade;
}

int MarblePiecesNeeded(int level, int grade) {
    // Costs count from the marble's grade: grade 2 at level 2 reads position 1, and at level 4
    // position 3. A level of 0 with grade 3 would give -2 and is raised to 0.
    return GameRule::MarblePieceCount.at(std::max(level - grade + 1, 0));
}

void MarbleSlot::Build() {
    Face().Add(kit::Shine(FIELD(ShiningEffect))).Into(node());
}

void MarbleSlot::ShowMarble(int marbleIndex, int stars, bool isEquipped) {
    index = marbleIndex;
    Show(ResourceManager::GetIcon(index), ColorManager::SetGradeColor(MarbleGrade(index)), stars, isEquipped);
    ShiningEffect->SetEnabled(false);
}

void MarbleSlot::Init(int marbleIndex) {
    const Marble* owned = UserDataManager::Instance().FindMarble(marbleIndex);
    ShowMarble(marbleIndex, owned ? owned->Level : 0, kMarbleSlots.Holds(marbleIndex));
}

void MarbleSlot::DummyInit(int marbleIndex, int marbleLevel) {
    const int grade = MarbleGrade(marbleIndex);
    ShowMarble(marbleIndex, marbleLevel == 0 ? grade : marbleLevel, false);
    ShineIfRare(*ShiningEffect, grade);
}

void MarbleSlot::BookInit(int marbleIndex) {
    const int level = BookEntryOf(BookKind::Marble, marbleIndex).Level;
    // An unregistered marble of grade 3 shows three stars rather than none.
    ShowMarble(marbleIndex, std::max(level, MarbleGrade(marbleIndex)), false);
}

}  // namespace mirelo
