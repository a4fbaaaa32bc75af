/*
 * One DungeonKind record for each dungeon lets the popups treat all three alike, through function
 * pointers that reach the singletons only when called. The records lead to the dungeon's table,
 * its cleared stage in the user data, its run, and the GameManager method that leaves the normal
 * stage for it. Find turns a name into one of these records. The remaining functions work out the
 * gold and hand over the spirits.
 */
#include "dungeon/dungeon_kind.h"

#include "battle/hero/character.h"
#include "battle/stage/game_manager.h"
#include "core/localization_manager.h"
#include "data/data_table_manager.h"
#include "data/game_rule.h"
#include "dungeon/runs/dungeon_managers.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

// With a stage gold of 100 and a `goldAdd` of 1.5, DungeonBossGold gives 100 * 6 * 1.5 = 900 and
// DungeonWaveGold 100 / 5 * 1.5 = 30.
constexpr double kStagesOfBossGold = 6, kKillsOfStageGold = 5;

// The table is a template argument, so each instance is a plain function that fits
// `DungeonKind::row`. The values are matched to the fields of DungeonRow by position, so the order
// here must follow the order there.
template <auto table>
DungeonRow RowOf(int stage) {
    const auto& row = (DataTableManager::Instance().*table)[stage];
    return {row.monsterindex,  row.hpmultiplier, row.damagemultiplier, row.recommendpower,
            row.firstcleargem, row.rewardspirit, row.description};
}

// Returns the manager as a DungeonRun, which gives the three managers one common signature.
template <class Manager>
DungeonRun& RunOf() {
    return Manager::Instance();
}

double StageGold() {
    return DataTableManager::Instance().StageTableDic[GameManager::Instance().stage].rewardgold;
}

}  // namespace

// `name` is also a key: Find matches it, and NameKey makes "dungeon_speed_name" from it. `spirit`
// is both the index in the player's inventory and the offset that SpiritType adds to `Spirit_0`.
const DungeonKind kSpeedDungeon{
    .name = "speed",
    .notice = "DungeonSpeed",
    .unlockStage = GameRule::SpeedDungeonUnlockStage,
    .seconds = GameRule::SpeedDungeonTime,
    .spirit = 0,
    .row = RowOf<&DataTables::SpeedDungeonTableDic>,
    .clearedStage = [] { return UserDataManager::Instance().SpeedDungeonStage(); },
    .setClearedStage = [](int stage) { UserDataManager::Instance().SetSpeedDungeonStage(stage); },
    .run = RunOf<SpeedDungeonManager>,
    .leaveStageFor = &GameManager::SetNormalDefeatedAndSpeedDungeonInit,
};

const DungeonKind kRaidDungeon{
    .name = "raid",
    .notice = "DungeonRaid",
    .unlockStage = GameRule::RaidDungeonUnlockStage,
    .seconds = GameRule::RaidDungeonTime,
    .spirit = 1,
    .row = RowOf<&DataTables::RaidDungeonTableDic>,
    .clearedStage = [] { return UserDataManager::Instance().RaidDungeonStage(); },
    .setClearedStage = [](int stage) { UserDataManager::Instance().SetRaidDungeonStage(stage); },
    .run = RunOf<RaidDungeonManager>,
    .leaveStageFor = &GameManager::SetNormalDefeatedAndRaidDungeonnit,
};

const DungeonKind kAttributeDungeon{
    .name = "attribute",
    .notice = "DungeonAttribute",
    .unlockStage = GameRule::AttributeDungeonUnlockStage,
    .seconds = GameRule::AttributeDungeonTime,
    .spirit = 2,
    .row = RowOf<&DataTables::AttributeDungeonTableDic>,
    .clearedStage = [] { return UserDataManager::Instance().AttributeDungeonStage(); },
    .setClearedStage = [](int stage) { UserDataManager::Instance().SetAttributeDungeonStage(stage); },
    .run = RunOf<AttributeDungeonManager>,
    .leaveStageFor = &GameManager::SetNormalDefeatedAndAttributeDungeonInit,
};

// The match is exact, and an unknown name gives null. A pointer that is found refers to a constant
// of this namespace, so callers may keep it.
const DungeonKind* DungeonKind::Find(std::string_view name) {
    const auto found = std::ranges::find(kDungeons, name, &DungeonKind::name);
    return found == kDungeons.end() ? nullptr : *found;
}

bool DungeonKind::IsUnlocked() const {
    return UserDataManager::Instance().IsUnlocked(unlockStage);
}

std::string DungeonKind::StageName(int stage) const {
    return Format("{0}-{1}", LocalizationManager::Get(NameKey()), stage);
}

void DungeonKind::GrantSpirits(int amount) const {
    UserDataManager& user = UserDataManager::Instance();
    if (Spirit* owned = user.EditSpirit(spirit)) {
        owned->Count = SaturatingAdd(owned->Count, amount);
    } else {
        // A player who does not hold this spirit has no entry to raise, so one is started with the
        // amount as its count.
        user.EditSpiritInventory().push_back({.Index = spirit, .Count = amount});
    }
}

double DungeonBossGold() {
    return StageGold() * kStagesOfBossGold * GameManager::Instance().character->goldAdd;
}

double DungeonWaveGold() {
    return StageGold() / kKillsOfStageGold * GameManager::Instance().character->goldAdd;
}

// Three tickets held give "3/1". The 1 matches what a quick clear and a cleared run each consume.
std::string TicketCostText() {
    return Format("{0}/{1}", UserDataManager::Instance().DungeonCount(), 1);
}

}  // namespace mirelo
