/*
 * Holds the script of each tutorial as data: when it is due, which steps it takes and where its
 * finger rests at the end. The small functions at the top build steps, so that a row reads as a
 * list of actions, and TutorialManager carries them out. The conditions read the user data at each
 * call, so their answers follow the player's progress. Rows that are due together at a start are
 * queued in the order of the table, and that decides who gets the screen first.
 */
#include "meta/guidance/tutorial_table.h"

#include "data/game_rule.h"
#include "player/user_data_manager.h"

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

// Keeps the target's address, so it takes the constants of the targets namespace and not a
// temporary.
Step Press(const TutorialTarget& target) {
    return {.kind = Step::kPress, .target = &target};
}

// Differs from Press in who acts: here the manager presses the button itself, and only if the
// target is not met yet.
Step Follow(const TutorialTarget& target) {
    return {.kind = Step::kFollow, .target = &target};
}

// A whole number, taken as a float because amount is one and the braces would refuse to narrow an
// int variable. Talk(3) shows pages 1, 2 and 3.
Step Talk(float pages) {
    return {Step::kTalk, pages};
}

const UserDataManager& User() {
    return UserDataManager::Instance();
}

// Due at every start; the record of cleared tutorials is what keeps it from coming again.
bool Always() {
    return true;
}

template <int kills>
bool AfterKills() {
    return User().AchMonsterKillCount() >= kills;
}

// Once its chest is claimed; before that the quest's own row brings it.
template <int quest>
bool AfterQuest() {
    // AfterQuest<1> is false while Quest() is 1 and true from 2 on.
    return User().Quest() > quest;
}

// The stage is a template argument so that each instance is a plain function, which the isDue
// pointer can hold.
template <int unlockStage>
bool AfterUnlock() {
    return User().IsUnlocked(unlockStage);
}

}  // namespace

// Looks at all targets before the first step, so that a tutorial does not begin and then halt
// halfway. "SpiritAwakening" waits here for a summoned spirit, though that button is only its
// third press. Steps without a target pass.
bool Tutorial::CanShow() const {
    const auto canShow = [](const TutorialTarget* target) { return !target || target->canShow(); };
    return canShow(lastFinger) && std::ranges::all_of(steps, [&](const Step& step) { return canShow(step.target); });
}

std::span<const Tutorial> AllTutorials() {
    namespace R = GameRule;
    // Built once, at the first call. Runs keep pointers to these rows and to the steps inside
    // them, so the table must stay unchanged afterwards.
    static const Tutorial tutorials[] = {
        {"Start", Always, 10, {WaitSeconds(1.5f), Record, Save, Talk(3)}},
        {"LevelUp", AfterKills<1>, 20, {WaitSeconds(0.5f), Record, Talk(3)}, &LevelUpButton},
        {.key = "Boss",
         .isDue = AfterKills<4>,
         .reportedStep = 30,
         .steps = {WaitSeconds(0.5f), Record, Save, Talk(2)},
         .talksOverDock = true},
        {"Item",
         AfterQuest<1>,
         40,
         {Record, Press(QuestSlotButton_Item), Dim, Settle, Talk(3), CheckLocks, AwaitNoPopup, Press(CharacterButton)},
         &ItemButton},
        {.key = "Skill",
         .isDue = AfterQuest<5>,
         .reportedStep = 50,
         .steps = {Record, Press(QuestSlotButton_Skill), Dim, Settle, Talk(3), CheckLocks, AwaitNoPopup,
                   Press(CharacterButton)},
         .lastFinger = &SkillButton,
         .pagesOnceDone = {1, 3}},
        {"AdsBuff", AfterUnlock<R::ContentsUnlockStageAdsBuff>, 60, {Record, Press(AdsBuffButton), Settle, Talk(3)}},
        {"Book", AfterUnlock<R::ContentsUnlockStageBook>, 70, {Record, Press(BookButton), Settle, Talk(3)}},
        // The last page's answer names the shop, so it goes there.
        {"Pet",
         AfterUnlock<R::ContentsUnlockStagePet>,
         80,
         {Record, Press(PetButton), Settle, Talk(4), CheckLocks, Follow(PetBackButton), Follow(ShopButton)},
         &ShopGachaMultipleButton},
        {"Mission",
         AfterUnlock<R::ContentsUnlockStageDailyMission>,
         90,
         {Record, Press(MissionButton), Settle, Talk(3)}},
        {"Awakening",
         AfterUnlock<R::ContentsUnlockStageAwakening>,
         100,
         {Record, Press(CharacterButton), Press(AwakeningButton), Settle, Talk(4), CheckLocks,
          Press(CharacterBackButton)},
         &AchievementButton},
        {"Dungeon", AfterUnlock<R::ContentsUnlockStageDungeon>, 110, {Record, Press(DungeonButton), Settle, Talk(4)}},
        {"Ability",
         AfterUnlock<R::ContentsUnlockAbility>,
         113,
         {Record, Press(CharacterButton), Press(AbilityButton), Settle, Talk(4)}},
        {"Marble",
         AfterUnlock<R::ContentsUnlockMarble>,
         115,
         {Record, Step{Step::kGrantBlueCoins, 10}, Press(PetButton), Press(MarbleButton), Settle, Talk(6),
          Follow(PetBackButton), Follow(ShopButton), ShowDraws},
         &ShopMarbleGachaButton},
        {"Rebirth", AfterUnlock<R::ContentsUnlockStageRebirth>, 120, {Record, Press(RebirthButton), Settle, Talk(5)}},
        {"PiggyBank", AfterUnlock<R::ContentsUnlockPiggyBank>, 125, {Record, Press(PiggyBankButton), Settle, Talk(4)}},
        {"Seal",
         AfterUnlock<R::ContentsUnlockSeal>,
         127,
         {Record, Press(PetButton), Press(SealButton), Settle, Talk(4)}},
        {"SpiritAwakening",
         AfterUnlock<R::ContentsUnlockSpiritAwakening>,
         130,
         {Record, Press(PetButton), Press(SpiritButton), Press(SpiritAwakeningButton), Settle, Talk(5)}},
    };
    return tutorials;
}

}  // namespace mirelo
