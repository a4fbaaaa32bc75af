/*
 * Builds a dialog with one row per item grade, then fills in the chances from the rebirth table.
 * Build binds the labels that UpdateRewardInfo writes to, so it has to run first.
 */
#include "meta/quests/quest_reward_info_popup.h"

#include "core/color_manager.h"
#include "data/data_table_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {

void QuestRewardInfoPopup::Build() {
    auto grades = Repeat(kMaxItemGrade, [this](int i) {
        // The grade is added to this base to get the icon, so grade 3 shows Icon_3000003.
        constexpr int kSwords = 3000000;
        const int grade = i + 1;
        return Row(
            kit::Icon(Format("Icon_{0}", kSwords + grade), kit::kSmallIcon),
            kit::Heading(Format("grade{0}", grade)).Colored(ColorManager::SetGradeColor(grade)).TextAlign(0).Grow(),
            kit::Line().Bind(FIELD(Label_Prob[i])).Named(Format("Label_Prob{0}", grade)));
    });
    kit::Dialog(node(), "questrewardinfo_header",
                Column(Row(kit::Icon("Chest_normal_open", kit::kLargeIcon),
                           kit::Body("questrewardinfo_guide").TextAlign(0).Grow())
                           .Gap(kit::kLargeGap),
                       kit::Well(Column(std::move(grades))).Pad(kit::kLargeGap)));
}

void QuestRewardInfoPopup::UpdateRewardInfo() {
    const auto& row = DataTableManager::Instance().RebirthTableDic[UserDataManager::Instance().RebirthMaxGrade()];
    // Index i holds the chance of grade i + 1, in the table as in the labels, so the row needs at
    // least kMaxItemGrade entries.
    for (int i = 0; i < kMaxItemGrade; ++i) Label_Prob[i]->SetText(Format("{0:p2}", row.itemrewardprobability[i]));
}

}  // namespace mirelo
