/*
 * Runs a list of habits, one at a time, each with its own interval. Play picks the habit that is
 * due first, and Follow runs it, writes down a failure and sets its next time. Settling is a habit
 * outside the list that runs between all others, so each of them starts from there.
 */
#include "driver/autoplayer/autoplayer.h"

#include <fmt/format.h>

#include "driver/autoplayer/habits.h"

namespace mirelo {

using namespace autoplay;

// The numbers are seconds between runs. All habits begin due at 0 and the first of equals is
// picked, so the first round follows the order of this list.
Autoplayer::Autoplayer(Driver& driver)
    : hands(driver),
      habits{{"levels", 4, LevelUp},
             {"buff", 5, KeepBuffOn},
             {"quests", 8, ClaimQuests},
             {"items", 12, WearBestItems},
             {"skills", 12, EquipBestSkills},
             {"seals", 30, RegisterSeals},
             {"merging", 30, MergeSpareItems},
             {"goals", 60, ClaimGoals},
             {"play time", 60, ClaimPlayTime},
             {"piggy bank", 20, FeedPiggyBank},
             {"free gems", 30, TakeFreeGems},
             {"passes", 60, ClaimPasses},
             {"rebirth shop", 20, TakeRebirthOffers},
             {"spirits", 30, GrowSpirits},
             {"artifacts", 20, GrowArtifacts},
             {"marbles", 20, GrowMarbles},
             {"abilities", 30, GrowAbilities},
             {"awakening", 60, AwakenHero},
             {"book", 60, FillBook},
             {"draws", 20, [this](Hands&) { Draw(hands, diary); }},
             {"dungeons", 60, [this](Hands&) { RunDungeons(hands, diary); }},
             {"rebirth", 10, [this](Hands&) { BeRebornIfStuck(hands, diary); }},
             {"start reward", 2, TakeStartReward}} {}

void Autoplayer::Play(double seconds) {
    constexpr double kIdleSeconds = 0.5;
    const double end = diary.Seconds() + seconds;
    Habit settling{"settling", 0, [this](Hands&) { Settle(); }};
    // Settling comes before the first habit and after each run or wait, so it is also the last
    // thing done.
    for (Follow(settling); diary.Seconds() < end; Follow(settling)) {
        // The one that has waited longest, so that a busy habit starves no other.
        Habit& next = *std::ranges::min_element(habits, {}, &Habit::dueAt);
        next.dueAt <= diary.Seconds() ? Follow(next) : hands.Wait(kIdleSeconds);
    }
}

void Autoplayer::Follow(Habit& habit) {
    try {
        habit.run(hands);
    } catch (const Thwarted& mishap) {
        diary.mishaps.push_back(fmt::format("{}: {}", habit.name, mishap.what()));
    }
    // Counted from the end of the run, also after a mishap: a habit of 4 seconds that took 10 is
    // due 14 seconds after it began.
    habit.dueAt = diary.Seconds() + habit.everySeconds;
}

// Back to the lobby from wherever the game is.
void Autoplayer::Settle() {
    FollowTutorials(hands);
    ChooseSkill(hands);
    hands.BackTo(nullptr);
    SeeDungeonOut(hands);
}

}  // namespace mirelo
