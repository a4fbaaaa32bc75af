#include "driver/autoplayer/equipping.h"
#include "driver/autoplayer/habits.h"
#include "driver/autoplayer/tabs.h"
#include "growth/slots/skill_inventory_slot.h"
#include "meta/rewards/chest_select_popup.h"
#include "player/reward_manager.h"

namespace mirelo::autoplay {
namespace {

constexpr int kSpecialSkill = 4;

// About what it adds each second, in the hero's own hits. A special skill deals nothing, and comes last.
double SkillWorth(int index, int level) {
    if (level == 0) return 0;
    const SkillTableData& row = Tables().SkillTableDic[index];
    return row.type == kSpecialSkill ? 0.04 * level : row.parameter0[level - 1] / row.cooltime[level - 1];
}

// `raised` counts one level higher than it is: the card he is weighing.
double BarWorth(const std::vector<int>& skills, int raised = 0) {
    double hits = 1;
    for (const int index : skills) hits += SkillWorth(index, User().SkillLevel(index) + (index == raised));
    return std::log(hits * BestAbilityFactor(skills));
}

// What one more level adds to the bar.
double LevelGain(int index) {
    const int level = User().SkillLevel(index);
    if (level >= kSkillMaxLevel) return -HUGE_VAL;
    const double grown = SkillWorth(index, level + 1);
    if (kSkillSlots.Holds(index)) return grown - SkillWorth(index, level);
    if (std::ssize(User().SkillInventory()) < kSkillSlots.OpenCount()) return grown - SkillWorth(index, level);
    double weakest = grown;
    for (const int other : User().SkillEquip())
        weakest = std::min(weakest, SkillWorth(other, User().SkillLevel(other)));
    // Among those that gain nothing yet, the one that is nearest to it.
    return grown - weakest + grown / 100;
}

// The best bar he could make once the card is his, so that a card that completes an ability counts for it.
double CardWorth(int index) {
    if (User().SkillLevel(index) >= kSkillMaxLevel) return -HUGE_VAL;
    std::vector<int> owned = IndicesOf(User().SkillInventory());
    if (std::ranges::count(owned, index) == 0) owned.push_back(index);
    const auto worth = [&](const std::vector<int>& bar) { return BarWorth(bar, index); };
    return worth(BestSet(kSkillSlots, owned, worth)) + LevelGain(index) / 100;
}

}  // namespace

void ChooseSkill(Hands& hands) {
    const ChestSelectPopup* chest = Hands::Top<ChestSelectPopup>();
    if (!chest) return;
    const SkillInventorySlot* best = chest->SkillSelectList.front();
    for (const SkillInventorySlot* card : chest->SkillSelectList) {
        if (card->IsRunning() && CardWorth(card->index) > CardWorth(best->index)) best = card;
    }
    constexpr double kRevealSeconds = 0.8;
    hands.Wait(kRevealSeconds);
    hands.Press(*best->Button_SkillSelect);
}

void EquipBestSkills(Hands& hands) {
    EquipSet(hands, kSkillSlots,
             BestSet(kSkillSlots, IndicesOf(User().SkillInventory()),
                     [](const std::vector<int>& bar) { return BarWorth(bar); }),
             [&](int index) {
                 OpenHeroTab(hands, CharacterPopup::kSkill);
                 hands.PressIn(hands.RowOf<SkillInventorySlot>(index));
             });
}

}  // namespace mirelo::autoplay
