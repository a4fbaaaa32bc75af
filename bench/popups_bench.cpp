/*
 * Times how long a press in the game takes to bring up its popup, view or result, layout included.
 * A list of openings names the presses that lead to each one, and a static initialiser registers a
 * benchmark for every entry. A round builds a whole game, walks through all presses but the last
 * untimed, and reports the time of the last one itself.
 */
#include <chrono>

#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "driver/players.h"
#include "engine/scene/engine.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

// One benchmark: its name, the way there, and what the player needs beforehand. There must be at
// least one press, since the last is read without a check.
struct Opening {
    std::string name;
    std::vector<std::string> presses;  // from the lobby; the last is the one that is timed
    // Does nothing unless an opening sets it, so it can be called without a test for an empty
    // function.
    std::function<void()> prepare = [] {};
};

// The order of the list is the order in which the benchmarks are registered. A new popup needs
// just an entry here, with its presses in the order a player makes them.
std::vector<Opening> Openings() {
    const std::string hero = "Button_Character", items = "ShowCharacterView[1]", skills = "ShowCharacterView[2]";
    return {
        {"CharacterPopup", {hero}},
        {"CharacterBuffDetailPopup", {hero, "ButtonDetailStats"}},
        {"CharacterView_Item", {hero, items}},
        {"ItemPopup", {hero, items, "CharacterView_Item/ItemSlot"}},
        {"DurabilityUpPopup", {hero, items, "CharacterView_Item/ItemSlot", "Button_Durability"}},
        {"EquipAnItem", {hero, items, "CharacterView_Item/ItemSlot[199]", "Button_Equip"}},
        {"ItemMergePopup", {hero, items, "ButtonItemMerge"}},
        {"MergeAll", {hero, items, "ButtonItemMerge", "ButtonMergeAll"}},
        {"CharacterView_Skill", {hero, skills}},
        {"SkillPopup", {hero, skills, "SkillInventorySlot"}},
        {"SkillCombinationEffectPopup", {hero, skills, "ButtonSkillCombinationEffect"}},
        {"CharacterView_Awakening", {hero, "ShowCharacterView[3]"}},
        {"AwakeningResetPopup", {hero, "ShowCharacterView[3]", "ButtonAwakeningReset"}},
        {"CharacterView_Ability", {hero, "ShowCharacterView[4]"}},
        {"AbilityPopup", {hero, "ShowCharacterView[4]", "AbilitySlot"}},
        {"AbilityLearnPopup", {hero, "ShowCharacterView[4]", "AbilitySlot", "ShowAbilityLearnPopup"}},
        {"BookPopup", {"Button_Book"}},
        {"BookView_Skill", {"Button_Book", "ShowBookView[1]"}},
        {"BookView_Artifact", {"Button_Book", "ShowBookView[2]"}},
        {"BookView_Marble", {"Button_Book", "ShowBookView[3]"}},
        {"RebirthPopup", {"Button_Rebirth"}},
        {"RebirthConfirmPopup", {"Button_Rebirth", "ButtonRebirth"}},
        {"RebirthShowPopup", {"Button_Rebirth", "ButtonRebirth", "SetRebirth"}},
        {"RebirthStartRewardPopup",
         {"RebirthRewardSlot"},
         [] { UserDataManager::Instance().SetRebirthRewardClaimable(1); }},
        {"PetPopup", {"Button_Pet"}},
        {"ArtifactPopup", {"Button_Pet", "ArtifactInventorySlot"}},
        {"PetView_Spirit", {"Button_Pet", "Button_Spirit"}},
        {"SpiritAwakeningPopup", {"Button_Pet", "Button_Spirit", "AwakeningButton"}},
        {"SpiritAwakeningEffectPopup", {"Button_Pet", "Button_Spirit", "AwakeningButton", "SpiritAwakeningEffectSlot"}},
        {"SpiritAwakeningGuidePopup",
         {"Button_Pet", "Button_Spirit", "AwakeningButton", "ShowSpiritAwakeningGuidePopup"}},
        {"SpiritAwakeningResetPopup",
         {"Button_Pet", "Button_Spirit", "AwakeningButton", "ShowSpiritAwakeningResetPopup"}},
        {"PetView_Seal", {"Button_Pet", "Button_Seal"}},
        {"SealType2", {"Button_Pet", "Button_Seal", "Button_SealType[2]"}},
        {"PetView_Marble", {"Button_Pet", "Button_Marble"}},
        {"MarblePopup", {"Button_Pet", "Button_Marble", "MarbleInventorySlot"}},
        {"ShopPopup", {"Button_Shop"}},
        {"ShopView_Gem", {"Button_Shop", "Button_Gem"}},
        {"ShopView_Rebirth", {"Button_Shop", "ShopPopup/Button_Rebirth"}},
        {"PassPopup", {"Button_Pass"}},
        {"PassLockedSlot", {"Button_Pass", "PassPopup/Init[1]"}},
        {"DailyMissionPopup", {"Button_DailyMission"}},
        {"AchievementPopup", {"Button_Achievement"}},
    };
}

// Each round is a new game, because a popup's first opening, which also builds it, is its slowest.
void OpenForALatePlayer(benchmark::State& state, const Opening& opening) {
    for (auto _ : state) {
        Driver game;
        game.Login();
        BecomePlayer("late");
        // Runs after the player's data is in place, so that the data cannot overwrite it, and
        // before Start, so that the lobby comes up with the change already made.
        opening.prepare();
        game.Start();
        // Stops before the last press. For ItemPopup, the hero's button and the item tab are
        // pressed here and the item slot is left for the timing. Opening with a single press skips
        // the loop.
        for (size_t i = 0; i + 1 < opening.presses.size(); ++i) {
            game.Press(opening.presses[i]);
            // Gives what was opened time to come up before the next button is looked for.
            game.Wait(0.3);
        }
        // Finding and reaching the button stay outside the measured time.
        Node& button = game.Require(opening.presses.back());
        game.Reach(button);

        const auto start = std::chrono::steady_clock::now();
        game.Press(button);
        // Layout is forced before the clock is read, or work put off until later would be missing
        // from the figure.
        Engine::Instance().EnsureLayout();
        // Needed because of UseManualTime: the library takes this value as the round's time, which
        // leaves building the game out.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetLabel("target: 20 ms");
}

// Runs during static initialisation, before main, so the benchmarks are known when the library
// looks for them. The variable exists just to make that happen.
[[maybe_unused]] const bool kRegistered = [] {
    for (const Opening& opening : Openings()) {
        // The library keeps its own copy of the opening, which it needs, as the list is gone once
        // this loop ends.
        benchmark::RegisterBenchmark(("Open/" + opening.name).c_str(), OpenForALatePlayer, opening)
            ->UseManualTime()
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace mirelo
