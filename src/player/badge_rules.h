// Whether there is something for the player to do: the rule of each red dot, as a function of the player and the
// tables.
#pragma once

#include <array>
#include <string_view>

namespace mirelo {

class UserDataManager;
struct DataTables;

namespace badges {

bool CanMergeItems(const UserDataManager& user, const DataTables& tables);
bool CanAwakenHero(const UserDataManager& user, const DataTables& tables);
bool CanEquipAbility(const UserDataManager& user);
bool IsPlayTimeRewardDue(const UserDataManager& user);

bool HasFreeArtifactSlot(const UserDataManager& user);
bool CanMergeArtifacts(const UserDataManager& user, const DataTables& tables);
bool CanGrowSpirit(const UserDataManager& user, const DataTables& tables);
bool HasFreeMarbleSlot(const UserDataManager& user);
bool OwnsMarblesForAllSlots(const UserDataManager& user);
std::array<bool, 3> ReadySeals(const UserDataManager& user, const DataTables& tables);  // by line

bool CanClaimInBook(const UserDataManager& user);
bool HasNewDungeon(const UserDataManager& user);
bool IsPassWaiting(const UserDataManager& user, const DataTables& tables);
bool IsPiggyBankWaiting(const UserDataManager& user);
bool CanStartAdsBuff(const UserDataManager& user);
bool IsNoticeUnread(const UserDataManager& user, std::string_view newestNewsId);  // the id is empty with no news

}  // namespace badges
}  // namespace mirelo
