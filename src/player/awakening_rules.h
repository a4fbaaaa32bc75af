// The five lines of the hero's awakening: what each gives, and what a reset pays back.
#pragma once

#include <optional>
#include <utility>

#include "data/stat.h"
#include "player/records.h"

namespace mirelo {

struct CharacterAwakeningTableData;

inline constexpr int kFirstAwakeningLine = 6001001;
inline constexpr int kAwakeningLineCount = 5;

// Nothing for what is no line.
std::optional<std::pair<Stat, float>> AwakeningEffect(const CharacterAwakeningTableData& row, int line);

// One stone for each success and each failure.
int AwakeningRefund(const std::vector<Awakening>& lines, int failCount);

}  // namespace mirelo
