/*
 * Hands in items for the seals and moves each seal on to its next step. NextStep finds the step
 * that a seal is at, both for registering and for telling the merging which grades to spare.
 */
#include "driver/autoplayer/habits.h"
#include "driver/autoplayer/tabs.h"
#include "growth/seals/pet_view_seal.h"
#include "player/seal_rules.h"

namespace mirelo::autoplay {
namespace {

// Null for a seal that is locked or complete.
const SealTableData* NextStep(int type) {
    // The seal type is the position in this array, so the order matters and each type needs an
    // entry.
    constexpr std::array kUnlockStages{GameRule::ContentsUnlockSeal, GameRule::ContentsUnlockSeal1,
                                       GameRule::ContentsUnlockSeal2};
    if (!User().IsUnlocked(kUnlockStages[type])) return nullptr;
    const SealTableData& row = Tables().SealTableDic[seals::CurrentRow(User().SealInventory(), type)];
    return seals::IsComplete(row) ? nullptr : &row;
}

}  // namespace

bool IsGradeWantedBySeal(int grade) {
    for (int type = 0; type < seals::kTypeCount; ++type) {
        if (const SealTableData* step = NextStep(type); step && step->grade == grade) return true;
    }
    return false;
}

void RegisterSeals(Hands& hands) {
    for (int type = 0; type < seals::kTypeCount; ++type) {
        // The step is looked up anew each time, so the loop below can go on from one step to the
        // next.
        const auto isReady = [type] {
            return NextStep(type) && seals::HasMaterials(*NextStep(type), User().ItemInventory());
        };
        if (!isReady()) continue;
        // This may open another screen, so it comes before the seals are opened. If it changes
        // what is at hand, Repeat asks again and may press nothing.
        WearBestItems(hands);
        OpenPetTab(hands, PetPopup::kSeals);
        hands.Press(*Hands::Top<PetPopup>()->PetView_Seal->Button_SealType[type]);
        hands.Repeat(isReady,
                     [&] { hands.Press(Hands::Find("Button_Register") ? "Button_Register" : "Button_ActivateNext"); });
    }
}

}  // namespace mirelo::autoplay
