#include "meta/guidance/tutorial_table.h"

namespace mirelo {
namespace {

using namespace targets;
using Step = TutorialStep;

constexpr Step Record{Step::kRecord}, Save{Step::kSave}, CheckLocks{Step::kCheckLocks}, Dim{Step::kDim};
constexpr Step AwaitNoPopup{Step::kAwaitNoPopup}, ShowDraws{Step::kShowDraws};
constexpr Step Settle{Step::kWait, 0.3f};  // for the screen that has just opened

Step WaitSeconds(float seconds) {
    return {Step::kWait, seconds};
}

Step Press(const TutorialTarget& target) {
    return {.kind = Step::kPress, .target = &target};
}

Step Talk(float pages) {
    return {Step::kTalk, pages};
}

}  // namespace

std::span<const Tutorial> AllTutorials() {
    static const Tutorial tutorials[] = {
        {"Start", 10, {WaitSeconds(1.5f), Record, Save, Talk(3)}},
        {"LevelUp", 20, {WaitSeconds(0.5f), Record, Talk(3)}, &LevelUpButton},
        {.key = "Boss", .reportedStep = 30, .steps = {WaitSeconds(0.5f), Record, Save, Talk(2)}, .talksOverDock = true},
        {"Item",
         40,
         {Record, Press(QuestSlotButton_Item), Dim, Settle, Talk(3), CheckLocks, AwaitNoPopup, Press(CharacterButton)},
         &ItemButton},
        {"Skill",
         50,
         {Record, Press(QuestSlotButton_Skill), Dim, Settle, Talk(3), CheckLocks, AwaitNoPopup, Press(CharacterButton)},
         &SkillButton},
        {"AdsBuff", 60, {Record, Press(AdsBuffButton), Settle, Talk(3)}},
        {"Book", 70, {Record, Press(BookButton), Settle, Talk(3)}},
        {"Pet",
         80,
         {Record, Press(PetButton), Settle, Talk(4), CheckLocks, Press(PetBackButton), Press(ShopButton)},
         &ShopGachaMultipleButton},
        {"Mission", 90, {Record, Press(MissionButton), Settle, Talk(3)}},
        {"Awakening",
         100,
         {Record, Press(CharacterButton), Press(AwakeningButton), Settle, Talk(4), CheckLocks,
          Press(CharacterBackButton)},
         &AchievementButton},
        {"Dungeon", 110, {Record, Press(DungeonButton), Settle, Talk(4)}},
        {"Ability", 113, {Record, Press(CharacterButton), Press(AbilityButton), Settle, Talk(4)}},
        {"Marble",
         115,
         {Record, Step{Step::kGrantBlueCoins, 10}, Press(PetButton), Press(MarbleButton), Settle, Talk(6),
          Press(PetBackButton), Press(ShopButton), ShowDraws},
         &ShopMarbleGachaButton},
        {"Rebirth", 120, {Record, Press(RebirthButton), Settle, Talk(5)}},
        {"PiggyBank", 125, {Record, Press(PiggyBankButton), Settle, Talk(4)}},
        {"Seal", 127, {Record, Press(PetButton), Press(SealButton), Settle, Talk(4)}},
        {"SpiritAwakening",
         130,
         {Record, Press(PetButton), Press(SpiritButton), Press(SpiritAwakeningButton), Settle, Talk(5)}},
    };
    return tutorials;
}

}  // namespace mirelo
