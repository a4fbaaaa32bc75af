/*
 * Levels up each spirit the player has as far as it goes, then awakens it if possible. The pet
 * screen is opened only for a spirit that can do one or the other.
 */
#include "driver/autoplayer/habits.h"
#include "driver/autoplayer/tabs.h"
#include "growth/spirits/pet_view_spirit.h"
#include "growth/spirits/spirit_slot.h"
#include "player/spirit_rules.h"

namespace mirelo::autoplay {

void GrowSpirits(Hands& hands) {
    if (!User().IsUnlocked(GameRule::ContentsUnlockStageSpirit)) return;
    for (int index = 0; index < std::ssize(spirits::kTypes); ++index) {
        if (!User().FindSpirit(index)) continue;
        // Both conditions fetch the spirit's record anew, so that Repeat sees what the last press
        // changed.
        const auto canLevelUp = [index] {
            const Spirit& spirit = *User().FindSpirit(index);
            return spirits::CanLevelUp(spirit, Tables().SpiritLevelTableDic[spirit.Level]);
        };
        const auto canAwaken = [index] {
            return User().IsUnlocked(GameRule::ContentsUnlockSpiritAwakening) && User().SpiritLevel(index) > 0 &&
                   spirits::CanAwaken(*User().FindSpirit(index), User());
        };
        if (!canLevelUp() && !canAwaken()) continue;

        OpenPetTab(hands, PetPopup::kSpirits);
        Node& card = Hands::Top<PetPopup>()->PetView_Spirit->SpiritSlot[index]->node();
        hands.Repeat(canLevelUp, [&] { hands.Press(*card.FindDescendant("ButtonLevelUp")); });
        // Asked again because the level-ups may have changed the answer: a spirit at level 0
        // cannot awaken, but after its first level-up it may.
        if (!canAwaken()) continue;
        hands.Press(*card.FindDescendant("AwakeningButton"));
        hands.Repeat(canAwaken, [&] { hands.Press("ButtonAwakening"); });
    }
}

}  // namespace mirelo::autoplay
