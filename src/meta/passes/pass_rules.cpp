/*
 * Works out how far a player is towards opening a graded pass and which of its rewards may be
 * taken. A pass's key leads through FindRequirements to a row of thresholds, which CountProgress
 * sets against the player's books. Reward states are not stored: StateOfReward derives them from
 * the number of claims. Record reads a pass's record without changing the player's data, while
 * Open adds the record if needed and marks it opened.
 */
#include "meta/passes/pass_rules.h"

#include "data/data_tables.h"
#include "player/grade_passes.h"
#include "player/user_data_manager.h"

namespace mirelo::pass {
namespace {

using namespace GameRule;

// Filled by position, so the values must keep the field order of Requirements. The pass at index 0
// of kGradePasses has no row, hence the null for it.
constexpr Requirements kRequirements[] = {
    {kGradePasses[1].key, "pass_name_2_full", PassConditionBronzeRebirthGrade, PassConditionBronzeBookItemGrade,
     PassConditionBronzeBookItemCount, PassConditionBronzeBookSkillGrade, PassConditionBronzeBookSkillCount,
     PassConditionBronzeBookArtifactGrade, PassConditionBronzeBookArtifactCount,
     PassConditionBronzeBookMarbleStarCount},
    {kGradePasses[2].key, "pass_name_3_full", PassConditionSilverRebirthGrade, PassConditionSilverBookItemGrade,
     PassConditionSilverBookItemCount, PassConditionSilverBookSkillGrade, PassConditionSilverBookSkillCount,
     PassConditionSilverBookArtifactGrade, PassConditionSilverBookArtifactCount,
     PassConditionSilverBookMarbleStarCount},
    {kGradePasses[3].key, "pass_name_4_full", PassConditionGoldRebirthGrade, PassConditionGoldBookItemGrade,
     PassConditionGoldBookItemCount, PassConditionGoldBookSkillGrade, PassConditionGoldBookSkillCount,
     PassConditionGoldBookArtifactGrade, PassConditionGoldBookArtifactCount, PassConditionGoldBookMarbleStarCount},
};

// Only the exact grade counts; a higher one does not stand in for it.
int CountRegisteredOfGrade(const std::vector<Book>& book, const auto& rows, int grade) {
    const auto counts = [&](const Book& entry) { return entry.Level > 0 && rows[entry.Index].grade == grade; };
    return static_cast<int>(std::ranges::count_if(book, counts));
}

}  // namespace

const Requirements* FindRequirements(std::string_view key) {
    const Requirements* found = std::ranges::find(kRequirements, key, &Requirements::key);
    return found == std::end(kRequirements) ? nullptr : found;
}

std::array<Progress, kConditionCount> CountProgress(const Requirements& needs, const UserDataManager& user,
                                                    const DataTables& tables) {
    int skills = 0, stars = 0;
    for (const Book& entry : user.BookSkill()) skills += entry.Level >= needs.skillLevel;
    // A marble's level starts at its grade, so an entry below that has never been registered.
    for (const Book& entry : user.BookMarble()) {
        // A marble of grade 3 adds 5 stars at level 5, and none at level 2.
        if (entry.Level >= tables.MarbleTableDic[entry.Index].grade) stars += entry.Level;
    }
    // The order must match the Condition enum, whose values index this array.
    return {
        {{user.RebirthMaxGrade(), needs.rebirthGrade},
         {CountRegisteredOfGrade(user.BookItem(), tables.ItemTableDic, needs.itemGrade), needs.items},
         {skills, needs.skills},
         {CountRegisteredOfGrade(user.BookArtifact(), tables.ArtifactTableDic, needs.artifactGrade), needs.artifacts},
         {stars, needs.marbleStars}}};
}

// With 3 claims, levels 1 to 3 are claimed and level 5 is locked. Level 4 is claimable once
// bestStage exceeds its conditionvalue; reaching it exactly is not enough.
Reward StateOfReward(const PassTableData& row, int claims, int bestStage) {
    if (claims >= row.level) return Reward::Claimed;
    return row.level == claims + 1 && row.conditionvalue < bestStage ? Reward::Claimable : Reward::Locked;
}

EventData Record(const UserDataManager& user, std::string_view key) {
    const EventData* record = user.FindEvent(key);
    return record ? *record : EventData{.Index = std::string(key)};
}

EventData& Open(UserDataManager& user, std::string_view key) {
    if (!user.FindEvent(key)) user.EditEventDataList().push_back(Record(user, key));
    // Looked up after the push, so that a record just added is found as well.
    EventData& record = *user.EditEvent(key);
    record.IsOpened = true;
    return record;
}

}  // namespace mirelo::pass
