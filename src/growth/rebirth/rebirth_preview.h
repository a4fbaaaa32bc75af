// What a rebirth would give, and what it would take.
#pragma once

#include <span>

#include "player/records.h"

namespace mirelo {

struct DataTables;

// The life that is given up.
struct RebirthRun {
    int stage = 1;
    int grade = 0;
    std::span<const Item> items;
    std::span<const Skill> skills;
};

struct RebirthPreview {
    int rebirthGrade = 1;
    bool isNewGrade = false;
    int rewardDust = 0, firstRewardGemCount = 0, rewardBlueCoin = 0;
    bool losesValuables = false;
};

// The part of the dust that the run has earned, on top of the grade's own.
int CalRebirthDust(const RebirthRun& run, const DataTables& tables);
RebirthPreview PreviewRebirth(const RebirthRun& run, const DataTables& tables);

}  // namespace mirelo
