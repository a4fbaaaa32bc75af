// What tells the three dungeons apart, and what they pay.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "player/res_type.h"

namespace mirelo {

class DungeonRun;
class GameManager;

// The columns that the three dungeon tables share.
struct DungeonRow {
    int monsterindex;
    float hpmultiplier, damagemultiplier;
    std::int64_t recommendpower;
    int firstcleargem, rewardspirit;
    std::string description;
};

struct DungeonKind {
    std::string_view name;
    std::string_view notice;  // in `TempNoti` while the dungeon is new
    int unlockStage;
    float seconds;
    int spirit;  // the `Index` of the spirit that it pays
    DungeonRow (*row)(int stage);
    int (*clearedStage)();
    void (*setClearedStage)(int stage);
    DungeonRun& (*run)();
    void (GameManager::*leaveStageFor)(int stage);

    static const DungeonKind* Find(std::string_view name);

    bool IsUnlocked() const;
    std::string NameKey() const { return "dungeon_" + std::string(name) + "_name"; }
    std::string StageName(int stage) const;  // "Raid Dungeon-3", in the current language
    ResType SpiritType() const { return static_cast<ResType>(static_cast<int>(ResType::Spirit_0) + spirit); }
    void GrantSpirits(int amount) const;
};

extern const DungeonKind kSpeedDungeon, kRaidDungeon, kAttributeDungeon;
inline constexpr std::array kDungeons{&kSpeedDungeon, &kRaidDungeon, &kAttributeDungeon};

// Gold follows the stage that the player left for the dungeon, not the dungeon's own.
double DungeonBossGold();  // also that of a quick clear
double DungeonWaveGold();

std::string TicketCostText();  // the tickets held, over the one that is needed

}  // namespace mirelo
