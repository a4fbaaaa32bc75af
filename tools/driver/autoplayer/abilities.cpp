/*
 * Chooses, wears and learns abilities, whose effects count only while enough of certain skills are
 * equipped. Acts decides that for a given skill bar, and the other choices build on it.
 * GrowAbilities first wears the best set and then buys the best lesson, while BestAbilityFactor
 * rates a bar that is only being considered.
 */
#include "driver/autoplayer/equipping.h"
#include "driver/autoplayer/habits.h"
#include "driver/autoplayer/tabs.h"
#include "growth/abilities/ability_slot.h"

namespace mirelo::autoplay {
namespace {

// The row lists skills and how many of them must be equipped: with three listed and 2 needed, two
// of them wake it.
bool Acts(const AbilityTableData& row, const std::vector<int>& skills) {
    const auto isEquipped = [&](int skill) { return std::ranges::count(skills, skill) > 0; };
    return std::ranges::count_if(row.conditionvalue_0, isEquipped) >= row.conditionvalue_1;
}

// Effects start at level 1, so level 3 reads entry 2. Level 0 means not learnt and has no entry.
double EffectAt(const AbilityTableData& row, int level) {
    return level > 0 ? row.effectvalue[level - 1] : 0;
}

double EffectWith(int index, const std::vector<int>& skills) {
    const AbilityTableData& row = Tables().AbilityTableDic[index];
    return Acts(row, skills) ? EffectAt(row, AbilityLevel(index)) : 0;
}

// Of the abilities that suit the skill bar and have a slot, the level that gives most for its gems.
Purchase BestLesson() {
    if (!User().IsUnlocked(GameRule::ContentsUnlockAbility)) return {};
    const auto actsNow = [](int index) { return EffectWith(index, User().SkillEquip()) > 0; };
    // An equipped ability that gives nothing with the present skills does not use up room here.
    const bool hasRoom = std::ranges::count_if(User().AbilityEquip(), actsNow) < kAbilitySlots.OpenCount();
    Purchase best;
    double bestGainPerGem = 0;
    for (const AbilityTableData& row : Tables().AbilityTable.dataArray) {
        const int level = AbilityLevel(row.index);
        if (level >= GameRule::AbilityMaxLevel || !Acts(row, User().SkillEquip())) continue;
        if (!hasRoom && !kAbilitySlots.Holds(row.index)) continue;
        // Prices are indexed by the level held, so costgem[0] pays for learning. Going from 0.10
        // to 0.16 for 300 gems scores 0.0002.
        const double gainPerGem = (EffectAt(row, level + 1) - EffectAt(row, level)) / row.costgem[level];
        if (gainPerGem > bestGainPerGem) bestGainPerGem = gainPerGem, best = {row.index, row.costgem[level]};
    }
    return best;
}

void OpenAbility(Hands& hands, int index) {
    OpenHeroTab(hands, CharacterPopup::kAbility);
    hands.PressIn(hands.RowOf<AbilitySlot>(index));
}

}  // namespace

int AbilityPrice() {
    return BestLesson().gems;
}

// An ability he has not learnt counts at its first level when he has the gems for it: the screen says which skills
// wake it, so he fills his bar to suit one, and learns it next.
double BestAbilityFactor(const std::vector<int>& skills) {
    std::vector<double> effects;
    for (const Ability& ability : User().AbilityInventory()) effects.push_back(EffectWith(ability.Index, skills));
    if (User().IsUnlocked(GameRule::ContentsUnlockAbility)) {
        for (const AbilityTableData& row : Tables().AbilityTable.dataArray) {
            // Each is measured against all the gems he holds, so several may count though together
            // they cost more.
            if (AbilityLevel(row.index) == 0 && User().Gem() >= row.costgem[0] && Acts(row, skills))
                effects.push_back(EffectAt(row, 1));
        }
    }
    std::ranges::sort(effects, std::greater());
    // Cuts the list to the open slots, or pads it with zeros. Effects of 0.3, 0.2 and 0.1 with two
    // slots give a factor of 1.5.
    effects.resize(kAbilitySlots.OpenCount());
    return std::accumulate(effects.begin(), effects.end(), 1.);
}

void GrowAbilities(Hands& hands) {
    const auto worth = [](const std::vector<int>& abilities) {
        double sum = 0;
        for (const int index : abilities) sum += EffectWith(index, User().SkillEquip());
        return sum;
    };
    EquipSet(hands, kAbilitySlots, BestSet(kAbilitySlots, IndicesOf(User().AbilityInventory()), worth),
             [&](int index) { OpenAbility(hands, index); });
    if (const Purchase lesson = BestLesson(); lesson.IsAffordable()) {
        OpenAbility(hands, lesson.index);
        hands.Press("ShowAbilityLearnPopup");
        hands.Press("ButtonAbilityLearn");
    }
}

}  // namespace mirelo::autoplay
