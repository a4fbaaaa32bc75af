// The buttons that tutorials point at.
#pragma once

#include "shell/kit/widgets_fwd.h"

namespace mirelo {

struct TutorialTarget {
    Button& (*button)();
    // Whether what a press would bring about is so already.
    bool (*isMet)() = [] { return false; };
    // Whether the player has what makes the button appear at all.
    bool (*canShow)() = [] { return true; };
    // When what a press would bring about is so before the finger comes, shows what the pages that follow speak of.
    void (*showMet)() = [] {};
};

namespace targets {

// In the lobby.
extern const TutorialTarget LevelUpButton, CharacterButton, PetButton, DungeonButton, RebirthButton, ShopButton;
extern const TutorialTarget AdsBuffButton, BookButton, MissionButton, AchievementButton, PiggyBankButton;
extern const TutorialTarget QuestSlotButton_Item, QuestSlotButton_Skill;
// In the screens that it opens.
extern const TutorialTarget CharacterBackButton, ItemButton, SkillButton, AwakeningButton, AbilityButton;
extern const TutorialTarget PetBackButton, MarbleButton, SealButton, SpiritButton, SpiritAwakeningButton;
extern const TutorialTarget ShopGachaMultipleButton, ShopMarbleGachaButton;

}  // namespace targets
}  // namespace mirelo
