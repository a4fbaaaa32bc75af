// The rules of merging four items of a grade into one.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace mirelo {

inline constexpr int kMergeMaterialCount = 4;
inline constexpr int kMaxMergeGrade = 6;

struct MergeResult {
    bool isSuccess = false;
    int uid = 0;
    std::array<int, 4> awakeningMaterials{};  // 1001 to 1004, from the options of what was consumed
};

float MergeChance(int grade, int failures);

// The uids of the oldest four items of the grade that are neither equipped nor locked, or of as many as there are.
std::vector<int> PickMergeMaterials(int grade);

// Does nothing, and gives nothing, unless all four are still there and free.
std::optional<MergeResult> MergeItems(int grade, const std::vector<int>& uids);

}  // namespace mirelo
