// What opens a pass, and which of its rewards can be claimed.
#pragma once

#include <array>
#include <string_view>

#include "player/records.h"

namespace mirelo {

class UserDataManager;
struct DataTables;
struct PassTableData;

namespace pass {

struct Requirements {
    std::string_view key, titleKey;
    int rebirthGrade = 0;
    int itemGrade = 0, items = 0;
    int skillLevel = 0, skills = 0;
    int artifactGrade = 0, artifacts = 0;
    int marbleStars = 0;
};
// Null for the first pass, which is always open.
const Requirements* FindRequirements(std::string_view key);

struct Progress {
    int counted = 0, needed = 0;
    bool IsMet() const { return counted >= needed; }
};
enum Condition { kRebirthGrade, kItemBook, kSkillBook, kArtifactBook, kMarbleStars, kConditionCount };
std::array<Progress, kConditionCount> CountProgress(const Requirements& needs, const UserDataManager& user,
                                                    const DataTables& tables);

enum class Reward { Locked, Claimable, Claimed };
// One side of a level, of which side `claims` levels are claimed. Only the next in order can be claimable.
Reward StateOfReward(const PassTableData& row, int claims, int bestStage);

// A copy of the pass's record; without one, it has claimed nothing and is not activated.
EventData Record(const UserDataManager& user, std::string_view key);
// Activates the pass, and gives its record to be changed further.
EventData& Open(UserDataManager& user, std::string_view key);

}  // namespace pass
}  // namespace mirelo
