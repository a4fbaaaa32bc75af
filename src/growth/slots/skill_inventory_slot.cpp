/*
 * Fills a skill row for the tab, for a choice or for the book. Each way calls ShowRow first, which
 * stores the index, sets the name and the select button and installs the popup press; the cell is
 * filled after that. SelectSkill reports the choice to ParentPopup, which the owner has to set,
 * and RegisterBook claims the entry and fills the row again.
 */
#include "growth/slots/skill_inventory_slot.h"

#include "data/data_table_manager.h"
#include "growth/slots/book_entries.h"
#include "growth/slots/skill_slot.h"
#include "meta/rewards/chest_select_popup.h"
#include "player/reward_manager.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void SkillInventorySlot::Build() {
    kit::Pop(Column(RowCard(Embed(FIELD(SkillSlot)), kit::Caption().Bind(FIELD(Label_Name)).Height(kit::kTinyIcon))
                        .Bind(FIELD(Button_SkillInventorySlot)),
                    kit::PlateButton(kit::kMain, kit::Heading().Bind(FIELD(Label_Select)))
                        .Height(kit::kButtonHeight)
                        .Bind(FIELD(Button_SkillSelect))
                        .OnPress(ACTION(SelectSkill))
                        .Hidden()),
             FIELD(SelectTween))
        .Into(node());
}

void SkillInventorySlot::ShowRow(int skillIndex, bool isBook, bool isSkillSelect) {
    index = skillIndex;
    Label_Name->SetKey("Skill/" + DataTableManager::Instance().SkillTableDic[index].name);
    Button_SkillSelect->node().SetActive(isSkillSelect);
    // The two flags are fixed at the time of the fill, while index is read through this when the
    // row is pressed.
    SetRowPress(*Button_SkillInventorySlot, [this, isBook, isSkillSelect] {
        PopupManager::Instance().Show_SkillPopup(index, isBook, isSkillSelect);
    });
}

void SkillInventorySlot::Init(int skillIndex) {
    ShowRow(skillIndex, false, false);
    SkillSlot->Init(index);
}

void SkillInventorySlot::SkillSelectInit(int skillIndex) {
    ShowRow(skillIndex, false, true);
    SkillSlot->SkillSelectInit(index);
    // The level is valid only after the cell has been filled on the line above. Level 0 offers to
    // get the skill, levels below kSkillMaxLevel offer a level up, and the rest show the maximum.
    const int level = SkillSlot->level;
    Label_Select->SetKey(level == 0               ? "skillselect_get"
                         : level < kSkillMaxLevel ? "skillselect_levelup"
                                                  : "skillselect_max");
}

void SkillInventorySlot::SelectSkill() {
    // Without a parent popup the press does nothing.
    if (ParentPopup) ParentPopup->SelectComplete(index);
}

void SkillInventorySlot::BookInit(int skillIndex) {
    const Book entry = BookEntryOf(BookKind::Skill, skillIndex);
    ShowRow(skillIndex, true, false);
    SkillSlot->BookInit(index);
    // The cell's BookInit has just reset the look and the dot, so both are set after it.
    SkillSlot->SetOwned(entry.Level > 0);
    SkillSlot->Noti->SetActive(entry.IsClaimable);
    // This replaces the popup press from ShowRow, so it must stay behind that call. When nothing
    // is claimable, the popup press remains.
    if (entry.IsClaimable) SetRowPress(*Button_SkillInventorySlot, [this] { RegisterBook(); });
}

void SkillInventorySlot::RegisterBook() {
    RegisterInBook(BookKind::Skill, index, [this] { BookInit(index); });
}

}  // namespace mirelo
