/*
 * Spends awakening stones one try at a time. The best line is worked out anew before each press,
 * since a try changes the stones and perhaps a level, and it ends when no line that he can pay for
 * promises a gain.
 */
#include "driver/autoplayer/habits.h"
#include "driver/autoplayer/tabs.h"
#include "driver/autoplayer/worth.h"
#include "growth/awakening/awakening_slot.h"
#include "player/awakening_rules.h"

namespace mirelo::autoplay {
namespace {

// The line that can be expected to give most for a stone, or 0 when none can be tried.
int BestLine() {
    const auto& levels = Tables().CharacterAwakeningTableDic;
    const Appraisal hero;
    const double worth = hero.Worth();
    int best = 0;
    double bestGain = 0;
    for (int line = kFirstAwakeningLine; line < kFirstAwakeningLine + kAwakeningLineCount; ++line) {
        const Awakening* record = FindByIndex(User().AwakeningLevel(), line);
        // A line without a record stands at level 0. One without a next row is at its end and is
        // skipped.
        const CharacterAwakeningTableData& row = levels[record ? record->Level : 0];
        const CharacterAwakeningTableData* next = levels.Find(row.index + 1);
        if (!next || row.coststone > User().Stone()) continue;
        const auto [stat, value] = AwakeningEffect(*next, line).value();
        Appraisal tried = hero;
        // A row's effect replaces the one before, so only the difference is added.
        tried.Add(stat, value - AwakeningEffect(row, line).value().second);
        // A rise in worth of 50 at a chance of 0.4 for 2 stones scores 10.
        const double gain = (tried.Worth() - worth) * row.chance / row.coststone;
        if (gain > bestGain) bestGain = gain, best = line;
    }
    return best;
}

}  // namespace

void AwakenHero(Hands& hands) {
    if (!User().IsUnlocked(GameRule::ContentsUnlockStageAwakening) || User().Stone() == 0) return;
    hands.Repeat([] { return BestLine() != 0; },
                 [&] {
                     OpenHeroTab(hands, CharacterPopup::kAwakening);
                     hands.Press(*hands.RowOf<AwakeningSlot>(BestLine()).Button_Awakening);
                 });
}

}  // namespace mirelo::autoplay
