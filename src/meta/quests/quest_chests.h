// What the chests of the guide quests hold. These draw, and grant nothing.
#pragma once

#include <vector>

namespace mirelo {

inline constexpr int kSpecialChest = 1;  // a `rewardtype`; 0 is the item chest
inline constexpr int kChestsAtOnce = 4;
inline constexpr int kItemsInSpecialChest = 5;

// Whether the four item chests before the next special one are all earned, and so open together.
bool OpensChestsAtOnce();
// A new player's first five are one of each part.
int DrawChestItem();
// The skills to choose from; none when the chest holds items instead.
std::vector<int> DrawSpecialChestSkills(int quest);
// Up to three skills that can still grow.
std::vector<int> DrawSkillChoice(int quest);

}  // namespace mirelo
