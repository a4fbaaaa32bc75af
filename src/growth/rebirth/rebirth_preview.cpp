/*
 * Works out what a rebirth yields without changing the run. PreviewRebirth settles the grade
 * first, because the table row for that grade supplies the base dust, and then adds what
 * CalRebirthDust finds in the run.
 */
#include "growth/rebirth/rebirth_preview.h"

#include "data/data_tables.h"
#include "data/game_rule.h"

namespace mirelo {
namespace {

constexpr int kValuableGrade = 5, kBlueCoinGrade = 7;

bool IsWornOut(const Item& item) {
    return item.Durability <= 0;
}

}  // namespace

int CalRebirthDust(const RebirthRun& run, const DataTables& tables) {
    int dust = run.stage;
    for (const Item& item : run.items) {
        if (IsWornOut(item)) dust += GameRule::RebirthItemPoint.at(tables.ItemTableDic[item.Index].grade);
    }
    for (const Skill& skill : run.skills) dust += GameRule::RebirthSkillPoint.at(skill.Level);
    return dust;
}

RebirthPreview PreviewRebirth(const RebirthRun& run, const DataTables& tables) {
    RebirthPreview preview;
    // The grade limit is tested first, so no row above the highest grade is looked up.
    preview.isNewGrade =
        run.grade < GameRule::RebirthMaxGrade && run.stage >= tables.RebirthTableDic[run.grade + 1].conditionstage;
    // The flag adds 0 or 1: a grade 2 run that reaches row 3's conditionstage previews grade 3,
    // otherwise grade 2 again.
    preview.rebirthGrade = run.grade + preview.isNewGrade;
    const RebirthTableData& row = tables.RebirthTableDic[preview.rebirthGrade];
    preview.rewardDust = row.rewarddust + CalRebirthDust(run, tables);
    if (preview.isNewGrade) preview.firstRewardGemCount = row.firstrewardgem;
    for (const Item& item : run.items) {
        // Items in use are passed over here, although CalRebirthDust counts them.
        if (item.IsUse || !IsWornOut(item)) continue;
        const int grade = tables.ItemTableDic[item.Index].grade;
        preview.rewardBlueCoin += grade >= kBlueCoinGrade;
        preview.losesValuables |= grade >= kValuableGrade;
    }
    return preview;
}

}  // namespace mirelo
