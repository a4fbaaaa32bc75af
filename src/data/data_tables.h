// The 28 tables together: `StageTable.dataArray` has the rows in sheet order, `StageTableDic[stage]` has them by key.
#pragma once

#include <filesystem>

#include "data/battle_rows.h"
#include "data/goal_rows.h"
#include "data/growth_rows.h"
#include "data/table.h"

// Each name is a file `assets/tables/NAME.csv`, a row type `NAMEData`, and the members `NAME` and `NAMEDic`.
#define MIRELO_TABLES(X)       \
    X(StageTable)              \
    X(CharacterTable)          \
    X(CharacterLevelTable)     \
    X(ItemTable)               \
    X(ArtifactTable)           \
    X(RebirthTable)            \
    X(MonsterTable)            \
    X(CharacterAwakeningTable) \
    X(OptionEffectTable)       \
    X(SkillTable)              \
    X(QuestTable)              \
    X(AchievementTable)        \
    X(ShopTable)               \
    X(RaidDungeonTable)        \
    X(SpeedDungeonTable)       \
    X(AttributeDungeonTable)   \
    X(DailyMissionTable)       \
    X(ArtifactUpgradeTable)    \
    X(GachaLevelTable)         \
    X(BookLevelTable)          \
    X(TalkTable)               \
    X(SpiritLevelTable)        \
    X(MonsterTalkTable)        \
    X(SpiritAwakeningTable)    \
    X(PassTable)               \
    X(MarbleTable)             \
    X(AbilityTable)            \
    X(SealTable)

namespace mirelo {

inline constexpr int kHeroIndex = 1001001;    // The one row of CharacterTable.
inline constexpr int kHeroLevelRowIndex = 1;  // The one row of CharacterLevelTable.

struct DataTables {
    // Reads and checks `tables/` of an asset folder against its `text/` and the game's sprites. Throws DataError at the
    // first fault.
    static DataTables Load(const std::filesystem::path& assets);

    // The game's own tables, loaded at the first call and kept for the life of the process.
    static const DataTables& Shared();

    void DataTableToDictionary();

#define MIRELO_DECLARE_TABLE(Name) \
    Table<Name##Data> Name;        \
    TableDictionary<Name##Data> Name##Dic;
    MIRELO_TABLES(MIRELO_DECLARE_TABLE)
#undef MIRELO_DECLARE_TABLE
};

}  // namespace mirelo
