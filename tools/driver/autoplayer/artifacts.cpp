/*
 * Spends dust and gems on artifacts and wears the set that makes the hero worth most.
 * GrowArtifacts merges, equips, upgrades and evolves in that order, each step choosing from the
 * user's data as the step before left it. An artifact short of its next evolution's level is a
 * matter for BestClimb, and one that has reached it for BestEvolution, so none is a candidate for
 * both.
 */
#include "driver/autoplayer/equipping.h"
#include "driver/autoplayer/habits.h"
#include "driver/autoplayer/tabs.h"
#include "driver/autoplayer/worth.h"
#include "growth/artifacts/artifact_rules.h"
#include "growth/slots/artifact_inventory_slot.h"
#include "player/badge_rules.h"

namespace mirelo::autoplay {
namespace {

const ArtifactTableData& RowOf(const Artifact& artifact) {
    return Tables().ArtifactTableDic[artifact.Index];
}

void OpenArtifact(Hands& hands, int index) {
    OpenPetTab(hands, PetPopup::kArtifacts);
    hands.PressIn(hands.RowOf<ArtifactInventorySlot>(index));
}

void Equip(Hands& hands) {
    const auto add = [](Appraisal& hero, const std::vector<int>& set, float sign) {
        for (const int index : set) {
            const Artifact& owned = *User().FindArtifact(index);
            for (const auto& [stat, value] : artifacts::EquipEffects(RowOf(owned), owned)) hero.Add(stat, sign * value);
        }
    };
    // The hero's appraisal already holds the worn artifacts, so their effects are taken off first.
    // Otherwise a candidate set that shares some of them would count those twice.
    Appraisal bare;
    add(bare, User().ArtifactEquip(), -1);
    const auto worth = [&](const std::vector<int>& set) {
        Appraisal hero = bare;
        add(hero, set, 1);
        return hero.Worth();
    };
    EquipSet(hands, kArtifactSlots, BestSet(kArtifactSlots, IndicesOf(User().ArtifactInventory()), worth),
             [&](int index) { OpenArtifact(hands, index); });
}

// The upgrades that lead to an artifact's next evolution.
struct Climb {
    int index = 0, levels = 0, dust = 0;
    double gainPerDust = 0;
};

// Rates a climb as a whole, the evolution at its end included, so a costly last step can pay for
// dull levels before it. The dust at hand plays no part in the choice.
Climb BestClimb() {
    Climb best;
    for (const Artifact& owned : User().ArtifactInventory()) {
        const auto next = artifacts::NextEvolution(RowOf(owned), owned);
        if (!next || owned.UpgradeLevel >= next->upgradeLevelNeeded) continue;
        Climb climb{owned.Index, next->upgradeLevelNeeded - owned.UpgradeLevel};
        for (int level = owned.UpgradeLevel; level < next->upgradeLevelNeeded; ++level) {
            // A row holds the price of leaving its level: from 7 with 10 needed, levels is 3 and
            // dust adds up rows 7, 8 and 9.
            climb.dust += Tables().ArtifactUpgradeTableDic[level].costdust;
        }
        const double gain = climb.levels * GameRule::ArtifactUpgradeEffect_Own + next->effectAfter - next->effectBefore;
        climb.gainPerDust = gain * (owned.IsUse ? 2 : 1) / climb.dust;
        if (climb.gainPerDust > best.gainPerDust) best = climb;
    }
    return best;
}

// The evolution that gives most for its gems.
Purchase BestEvolution() {
    Purchase best;
    double bestGainPerGem = 0;
    for (const Artifact& owned : User().ArtifactInventory()) {
        const auto next = artifacts::NextEvolution(RowOf(owned), owned);
        if (!next || owned.UpgradeLevel < next->upgradeLevelNeeded) continue;
        // A worn artifact counts double: from 0.2 to 0.3 for 50 gems scores 0.002, or 0.004 when
        // worn. The floating factors also keep the division from being one of integers.
        const double gainPerGem = (next->effectAfter - next->effectBefore) * (owned.IsUse ? 2. : 1.) / next->gemCost;
        if (gainPerGem > bestGainPerGem) bestGainPerGem = gainPerGem, best = {owned.Index, next->gemCost};
    }
    return best;
}

}  // namespace

int ArtifactEvolutionPrice() {
    return BestEvolution().gems;
}

void GrowArtifacts(Hands& hands) {
    if (!User().IsUnlocked(GameRule::ContentsUnlockStagePet)) return;
    if (badges::CanMergeArtifacts(User(), Tables())) {
        OpenPetTab(hands, PetPopup::kArtifacts);
        hands.Press("ButtonArtifactMergeAll");
        hands.WaitUntil([] { return !Hands::Find("ArtifactMergeAllPopup"); }, 120, "the end of the merging");
    }
    Equip(hands);
    // Index 0 means there is nothing to climb. When the best climb is too dear, no cheaper one is
    // taken and the dust adds up for it.
    if (const Climb climb = BestClimb(); climb.index != 0 && climb.dust <= User().Dust()) {
        OpenArtifact(hands, climb.index);
        for (int level = 0; level < climb.levels; ++level) hands.Press("ButtonUpgrade");
    }
    // Chosen only now, so an artifact that has just climbed to its level can evolve in the same
    // visit.
    if (const Purchase evolution = BestEvolution(); evolution.IsAffordable()) {
        OpenArtifact(hands, evolution.index);
        hands.Press("ShowEvolutionPopup");
        hands.Press("ButtonEvolution");
    }
}

}  // namespace mirelo::autoplay
