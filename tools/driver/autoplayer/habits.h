// What the autoplayer does, one file for each. A habit first decides from the player's state whether there is anything
// to do, which must be cheap, and only then goes to a screen. It may leave popups open.
#pragma once

#include "data/data_table_manager.h"
#include "driver/autoplayer/hands.h"
#include "engine/ui/button.h"
#include "player/user_data_manager.h"
#include "shell/lobby/lobby.h"

namespace mirelo::autoplay {

class Diary;

inline const UserDataManager& User() {
    return UserDataManager::Instance();
}
inline const DataTables& Tables() {
    return DataTableManager::Instance();
}

// A step of growth that costs gems.
struct Purchase {
    int index = 0, gems = 0;  // 0 for none

    // Draws come first at the start, and the dearer steps as the draws made add up.
    static bool IsSensible(int gems) { return gems > 0 && gems <= 12 * User().GachaCount(); }
    bool IsAffordable() const { return IsSensible(gems) && gems <= User().Gem(); }
};

void FollowTutorials(Hands& hands);
void LevelUp(Hands& hands);
void ClaimQuests(Hands& hands);
void ClaimGoals(Hands& hands);
void ClaimPlayTime(Hands& hands);
void KeepBuffOn(Hands& hands);
void FeedPiggyBank(Hands& hands);
void TakeFreeGems(Hands& hands);
void ClaimPasses(Hands& hands);
void TakeRebirthOffers(Hands& hands);

void WearBestItems(Hands& hands);
void MergeSpareItems(Hands& hands);
void RegisterSeals(Hands& hands);
void ChooseSkill(Hands& hands);  // if a chest is offering some
void EquipBestSkills(Hands& hands);
void GrowArtifacts(Hands& hands);
void GrowMarbles(Hands& hands);
void GrowSpirits(Hands& hands);
void GrowAbilities(Hands& hands);
void AwakenHero(Hands& hands);
void FillBook(Hands& hands);
void Draw(Hands& hands, const Diary& diary);

void RunDungeons(Hands& hands, Diary& diary);
void SeeDungeonOut(Hands& hands);  // if a run is under way
void BeRebornIfStuck(Hands& hands, const Diary& diary);
void TakeStartReward(Hands& hands);

// What one habit needs to know of another.
void MergeEveryItem(Hands& hands);
double BestAbilityFactor(const std::vector<int>& skills);
bool IsGradeWantedBySeal(int grade);
// The gems that the next step of each would take; 0 when there is none.
int ArtifactEvolutionPrice();
int MarbleEvolutionPrice();
int AbilityPrice();

}  // namespace mirelo::autoplay
