/*
 * Evolves at most one marble in a call and then equips the best set. BestEvolution makes the
 * choice for both GrowMarbles and MarbleEvolutionPrice, so the price reported is that of the step
 * that would be bought, even while it is too dear. Sets are compared by the hero's worth plus the
 * logarithm of all hits each second.
 */
#include "driver/autoplayer/equipping.h"
#include "driver/autoplayer/habits.h"
#include "driver/autoplayer/tabs.h"
#include "driver/autoplayer/worth.h"
#include "growth/slots/marble_inventory_slot.h"
#include "growth/slots/marble_slot.h"

namespace mirelo::autoplay {
namespace {

void OpenMarble(Hands& hands, int index) {
    OpenPetTab(hands, PetPopup::kMarbles);
    hands.PressIn(hands.RowOf<MarbleInventorySlot>(index));
}

// Gives what their own shots add each second, in the hero's hits.
double AddEffects(Appraisal& hero, const std::vector<int>& marbles, float sign) {
    double shots = 0;
    for (const int index : marbles) {
        const MarbleTableData& row = Tables().MarbleTableDic[index];
        // Levels count from 1 and the value arrays from 0, so level 3 reads entry 2. The marble
        // must be owned, as its record is read directly.
        const int at = User().FindMarble(index)->Level - 1;
        hero.Add(row.equipeffecttype_0, sign * row.equipeffectvalue_0[at]);
        shots += row.attackdamage[at] / row.attackcooltime[at];
    }
    return shots;
}

void Equip(Hands& hands) {
    constexpr double kOtherHitsPerSecond = 6;  // the hero's and his skills'
    Appraisal bare;
    // Taking off the equipped marbles first gives every set the same starting point; otherwise
    // theirs would count twice. The shots returned are of no use here.
    AddEffects(bare, User().MarbleEquip(), -1);
    const auto worth = [&](const std::vector<int>& set) {
        Appraisal hero = bare;
        const double shots = AddEffects(hero, set, 1);
        // The logarithm makes shots count by their share of all hits: 3 on top of the 6 others add
        // log(9 / 6), about 0.41. It also stays finite for an empty set.
        return hero.Worth() + std::log(kOtherHitsPerSecond + shots);
    };
    EquipSet(hands, kMarbleSlots, BestSet(kMarbleSlots, IndicesOf(User().MarbleInventory()), worth),
             [&](int index) { OpenMarble(hands, index); });
}

// One that is equipped if it can, else the cheapest, for the book.
Purchase BestEvolution() {
    Purchase best;
    for (const Marble& marble : User().MarbleInventory()) {
        if (marble.Level >= GameRule::MarbleMaxLevel) continue;
        if (marble.Count < MarblePiecesNeeded(marble.Level, Tables().MarbleTableDic[marble.Index].grade)) continue;
        const Purchase evolution{marble.Index, GameRule::MarbleEvolutionGemCost.at(marble.Level)};
        // The first equipped marble that is ready wins at once, whatever it costs. Prices are
        // compared only among the others, where a tie keeps the earlier one.
        if (kMarbleSlots.Holds(marble.Index)) return evolution;
        if (best.index == 0 || evolution.gems < best.gems) best = evolution;
    }
    return best;
}

}  // namespace

int MarbleEvolutionPrice() {
    return BestEvolution().gems;
}

void GrowMarbles(Hands& hands) {
    if (!User().IsUnlocked(GameRule::ContentsUnlockMarble)) return;
    // Affordability is tested after the choice, so gems are not spent on a cheaper marble while an
    // equipped one waits for them.
    if (const Purchase evolution = BestEvolution(); evolution.IsAffordable()) {
        OpenMarble(hands, evolution.index);
        hands.Press("ShowMarbleEvolutionPopup");
        hands.Press("ButtonMarbleEvolution");
    }
    // Equipping comes last so that a level just gained counts in the comparison.
    Equip(hands);
}

}  // namespace mirelo::autoplay
