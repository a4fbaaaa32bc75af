/*
 * Merges spare items once some grade has enough of them. It finds the highest such grade, sets the
 * merge-all limit to it with the up and down buttons, and waits for the merging to end. The two
 * entry points differ only in how many items must pile up in a grade that a seal wants.
 */
#include "driver/autoplayer/habits.h"
#include "driver/autoplayer/tabs.h"
#include "growth/items/item_merge.h"
#include "player/reward_manager.h"

namespace mirelo::autoplay {
namespace {

// A seal asks for certain parts, so its grade is left to pile up.
constexpr int kPileForSeals = 16;

void MergeWhatPilesUp(Hands& hands, int pileForSeals) {
    std::array<int, kMaxItemGrade + 1> spares{};
    for (const Item& item : User().ItemInventory()) {
        if (!item.IsUse && !item.IsLocked) ++spares.at(Tables().ItemTableDic[item.Index].grade);
    }
    const auto hasPiledUp = [&](int grade) {
        // With 15 spares of a grade that a seal wants, MergeSpareItems leaves them alone, and one
        // more sets it off.
        return spares[grade] >= (IsGradeWantedBySeal(grade) ? pileForSeals : kMergeMaterialCount);
    };
    int upTo = kMaxMergeGrade;
    while (upTo > 0 && !hasPiledUp(upTo)) --upTo;
    if (upTo == 0) return;

    // Items worth wearing or registering are used first, before the merging can take them.
    WearBestItems(hands);
    RegisterSeals(hands);
    OpenHeroTab(hands, CharacterPopup::kItem);
    hands.Press("ButtonItemMerge");
    // At most one of these two loops runs: from 2 to 4 is two presses up, and from 4 to 2 two
    // down.
    for (int grade = User().ItemMergeAllMaxGrade(); grade < upTo; ++grade) hands.Press("SetMergeGradeUp");
    for (int grade = User().ItemMergeAllMaxGrade(); grade > upTo; --grade) hands.Press("SetMergeGradeDown");
    hands.Press("ButtonMergeAll");
    hands.WaitUntil([] { return !Hands::Find("MergeAllPopup"); }, 60, "the end of the merging");
}

}  // namespace

void MergeSpareItems(Hands& hands) {
    MergeWhatPilesUp(hands, kPileForSeals);
}

void MergeEveryItem(Hands& hands) {
    MergeWhatPilesUp(hands, kMergeMaterialCount);
}

}  // namespace mirelo::autoplay
