// The game's random draws, as functions of values. Each of them ends, whatever the weights.
#pragma once

#include <span>
#include <vector>

#include "data/growth_rows.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"

namespace mirelo {

// One of the rows, each as likely as `weightOf(row)`; null when none has any weight.
template <class Rows, class WeightOf>
auto DrawWeighted(const Rows& rows, WeightOf weightOf) -> decltype(&*std::begin(rows)) {
    int sum = 0;
    for (const auto& row : rows) sum = SaturatingAdd(sum, weightOf(row));
    int roll = Random::Rules().Range(0, sum);
    for (const auto& row : rows) {
        if (roll < weightOf(row)) return &row;
        roll -= weightOf(row);
    }
    return nullptr;
}

// The `index` of a row drawn by `weight` among those that are `allowed`; 0 when there is none.
template <class Rows, class Allowed>
int DrawIndex(const Rows& rows, Allowed allowed) {
    const auto* row = DrawWeighted(rows, [&allowed](const auto& each) { return allowed(each) ? each.weight : 0; });
    return row ? row->index : 0;
}

template <class Rows>
int DrawIndex(const Rows& rows) {
    return DrawIndex(rows, [](const auto&) { return true; });
}

// The grade on which a roll in [0, 1000) falls; 1 when it is past the sum of the chances.
int ItemGradeOfRoll(std::span<const float> chances, int roll);

// Options that each name another stat; fewer than `count` when the stats run out.
std::vector<int> DrawOptions(std::span<const OptionEffectTableData> options, int count);

struct SkillCandidate {
    int index = 0;
    int weight = 0;
};

// Skills of which no two neighbours are the same, the last being the first's neighbour; fewer than `count` when there
// are too few different candidates for that.
std::vector<int> DrawSkills(std::span<const SkillCandidate> candidates, int count);

}  // namespace mirelo
