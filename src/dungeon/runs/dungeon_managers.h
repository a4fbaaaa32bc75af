// The managers of the three dungeons: what each adds to a run.
#pragma once

#include "core/scene_singleton.h"
#include "dungeon/runs/dungeon_run.h"
#include "dungeon/views/dungeon_view.h"

namespace mirelo {

// Endless waves, of which enough must fall in time.
class SpeedDungeonManager : public SceneSingleton<SpeedDungeonManager>, public DungeonRun {
public:
    // SceneSingleton stands first among the bases, so the component passed on as *this is already
    // built when DungeonRun takes its reference.
    SpeedDungeonManager() : DungeonRun(*this, kSpeedDungeon) {}

    // A read-only name for the base's flag, not a copy, so it follows each change that DungeonRun
    // makes.
    const bool& isSpeedDungeonProceeding = isProceeding;
    // Raised by each SpeedDungeonMonster that dies and set back to zero by SetSpeedDungeonData.
    int monsterKillCount = 0;

    void SpeedDungeonInit(int enterStage) { Begin(enterStage); }
    void SetSpeedDungeonData();
    void SetSpeedDungeonPlaying();
    void SpeedDungeonMonsterSpawn();
    // Called by the kill that reaches the goal. A run that has already ended ignores it.
    void SetSpeedDungeonOver(bool isClear) { End(isClear); }

    // Runs between runs as well, when CountDown returns at once because nothing is proceeding.
    void Update() override { CountDown(); }

private:
    void Prepare() override;
    void Play() override { SetSpeedDungeonPlaying(); }
    void ShowStatus() override { dungeonView_SpeedDungeon->UpdateSpeedDungeonStatus(); }
    void ShowOutcome(bool isClear) override { dungeonView_SpeedDungeon->SetSpeedDungeonOverStatus(isClear); }

    // Null until Prepare has run. ShowStatus and ShowOutcome use it untested, which holds because
    // DungeonRun calls them only after a run has begun to proceed.
    DungeonView_SpeedDungeon* dungeonView_SpeedDungeon = nullptr;
};

// One boss who hits hard.
class RaidDungeonManager : public SceneSingleton<RaidDungeonManager>, public DungeonRun {
public:
    RaidDungeonManager() : DungeonRun(*this, kRaidDungeon) {}

    const bool& isRaidDungeonProceeding = isProceeding;
    // Not cleared between runs but replaced by the next spawn, so whoever reads it has to test it
    // first, as StopMonsters and the view do.
    Handle<DungeonBoss> raidDungeonMonster;

    void RaidDungeonInit(int enterStage) { Begin(enterStage); }
    // The clock is all there is to reset here, as the boss's own death decides a clear and no
    // kills are counted.
    void SetRaidDungeonUserData() { ResetClock(); }
    void SetRaidDungeonPlaying();
    void RaidDungeonMonsterSpawn();
    void SetRaidDungeonOver(bool isClear) { End(isClear); }

    void Update() override { CountDown(); }

private:
    void Prepare() override;
    void Play() override { SetRaidDungeonPlaying(); }
    void ShowStatus() override { dungeonView_RaidDungeon->UpdateRaidDungeonStatus(); }
    // Needed because a boss still stands when time runs out. The speed dungeon keeps the empty
    // default.
    void StopMonsters() override;
    void ShowOutcome(bool isClear) override { dungeonView_RaidDungeon->SetRaidDungeonOverStatus(isClear); }

    DungeonView_RaidDungeon* dungeonView_RaidDungeon = nullptr;
};

// One boss who resists some of the attributes.
class AttributeDungeonManager : public SceneSingleton<AttributeDungeonManager>, public DungeonRun {
public:
    AttributeDungeonManager() : DungeonRun(*this, kAttributeDungeon) {}

    const bool& isAttributeDungeonProceeding = isProceeding;
    // Set by the spawn and read by the view through Get, which gives null while there is no boss.
    Handle<DungeonBoss> attributeDungeonMonster;

    void AttributeDungeonInit(int enterStage) { Begin(enterStage); }
    void SetAttributeDungeonData() { ResetClock(); }
    // Reached through Play once the set-up pause is over. It spawns the boss before the clock
    // starts.
    void SetAttributeDungeonPlaying();
    void AttributeDungeonMonsterSpawn();
    void SetAttributeDungeonOver(bool isClear) { End(isClear); }

    void Update() override { CountDown(); }

private:
    void Prepare() override;
    void Play() override { SetAttributeDungeonPlaying(); }
    void ShowStatus() override { dungeonView_AttributeDungeon->UpdateAttributeDungeonStatus(); }
    void StopMonsters() override;
    void ShowOutcome(bool isClear) override { dungeonView_AttributeDungeon->SetAttributeDungeonOverStatus(isClear); }

    // Set again by each Prepare, from what the main screen's DungeonView returns.
    DungeonView_AttributeDungeon* dungeonView_AttributeDungeon = nullptr;
};

}  // namespace mirelo
